/*
 * Stores variables under a bound on their total size and expands $name, $(name) and $(name:conv)
 * references into text no longer than a given limit. insert keeps m_size as the sum of name and
 * value lengths, and records each cut until takeCuts empties the list. substitute copies plain
 * runs, turns $$ into $, and copies a '$' that starts no valid reference as it is. Values go
 * through BoundedText, which stops at the limit without splitting a surrogate pair or a percent
 * escape. The work is charged to the current StepMeter.
 */
#include "phone/core/Variables.h"

#include "phone/core/StepMeter.h"

#include <QByteArray>

#include <algorithm>

namespace phone {

namespace {

bool isNameStart(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_'; }
bool isNameChar(QChar c) { return isNameStart(c) || (c >= u'0' && c <= u'9'); }

enum class Conversion { Default, Escape, Unescape, None, Bad };

// A null name means no conversion was written, and the context chooses. An empty one never gets
// here, because reference rejects it. Names match in any case.
Conversion conversion(QStringView name)
{
    if (name.isNull())
        return Conversion::Default;
    const QString n = name.toString().toLower();
    if (n == u"e" || n == u"escape")
        return Conversion::Escape;
    if (n == u"u" || n == u"unesc")
        return Conversion::Unescape;
    if (n == u"n" || n == u"noesc")
        return Conversion::None;
    return Conversion::Bad;
}

// The reference at `at` (a '$'): its length, or 0 when it is not one.
qsizetype reference(QStringView text, qsizetype at, QStringView &name, QStringView &how)
{
    // For "$(x:e)" at 0: paren, name "x", how "e", length 6. For "$x1 y": length 3. For "$(x" with
    // no ')': 0.
    qsizetype i = at + 1;
    const bool paren = i < text.size() && text[i] == u'(';
    if (paren)
        ++i;
    const qsizetype start = i;
    if (i >= text.size() || !isNameStart(text[i]))
        return 0;
    while (i < text.size() && isNameChar(text[i]))
        ++i;
    name = text.mid(start, i - start);
    how = {};
    if (!paren)
        return i - at;
    if (i < text.size() && text[i] == u':') {
        const qsizetype from = ++i;
        while (i < text.size() && text[i] != u')')
            ++i;
        how = text.mid(from, i - from);
        // "$(x:)", with an empty conversion, is not a reference.
        if (how.isEmpty())
            return 0;
    }
    return i < text.size() && text[i] == u')' ? i + 1 - at : 0;
}

// A text being built that never holds more than its limit.
class BoundedText
{
public:
    // Reserves no more than the limit, so a large expected size does not allocate past what can be
    // kept.
    BoundedText(qsizetype limit, qsizetype expected) : m_limit(limit) { m_out.reserve(std::min(limit, expected)); }

    bool full() const { return m_cut; }

    // Appends what fits; false once something did not.
    bool append(QStringView piece)
    {
        const qsizetype room = m_limit - m_out.size();
        if (piece.size() <= room) {
            m_out += piece;
            return true;
        }
        qsizetype keep = room;
        // If the last character that fits is a high surrogate, it is left out as well, so a pair
        // is never split.
        if (keep > 0 && piece[keep - 1].isHighSurrogate())
            --keep;
        m_out += piece.first(keep);
        m_cut = true;
        return false;
    }

    // A value escaped a piece at a time, so that a long value is never
    // escaped whole only to be cut.
    bool appendEscaped(const QString &value)
    {
        constexpr qsizetype kPiece = 1024;
        for (qsizetype from = 0; from < value.size();) {
            qsizetype length = std::min(kPiece, value.size() - from);
            // A piece ending on a high surrogate takes its low half too, so the UTF-8 conversion
            // never sees half a pair.
            if (from + length < value.size() && value[from + length - 1].isHighSurrogate())
                ++length;
            const QString escaped = urlEscape(value.mid(from, length));
            // An escape is never split: what does not fit whole is left out.
            if (escaped.size() > m_limit - m_out.size()) {
                appendWholeEscapes(escaped);
                return false;
            }
            m_out += escaped;
            from += length;
        }
        return true;
    }

    QString take() { return std::move(m_out); }

private:
    void appendWholeEscapes(QStringView escaped)
    {
        qsizetype keep = m_limit - m_out.size();
        // With room for 4 and "ab%C3", the '%' at 2 needs up to 5, so only "ab" is kept; with room
        // for 5, all of "ab%C3" fits.
        const qsizetype percent = escaped.first(keep).lastIndexOf(u'%');
        if (percent >= 0 && percent + 3 > keep)
            keep = percent;
        m_out += escaped.first(keep);
        m_cut = true;
    }

    qsizetype m_limit;
    QString m_out;
    bool m_cut = false;
};

} // namespace

void Variables::insert(const QString &name, QString value, bool cut)
{
    const auto old = m_values.constFind(name);
    // The size of every other variable: this name's old entry is taken out, so a replacement is
    // not counted twice.
    const qsizetype others = m_size - (old == m_values.constEnd() ? 0 : name.size() + old->size());
    // The value may take at most kLongestValue, and at most what kLargestContext leaves after the
    // others and this name.
    const qsizetype room = std::min(kLongestValue, kLargestContext - others - name.size());
    if (room < 0) {
        // Nothing is stored and m_size is unchanged, so any old value of this name stays; the cut
        // is logged with length 0.
        m_cuts.append({name, 0});  // not even the name fits
        return;
    }
    if (value.size() > room) {
        value = cutText(value, room);
        cut = true;
    }
    // A cut the caller reports is logged too, with the length stored.
    if (cut)
        m_cuts.append({name, value.size()});
    m_size = others + name.size() + value.size();
    m_values.insert(name, value);
}

// Pending cuts stay until takeCuts.
void Variables::clear()
{
    m_values.clear();
    m_size = 0;
}

QList<std::pair<QString, qsizetype>> Variables::takeCuts() { return std::exchange(m_cuts, {}); }

QString substitute(const QString &text, const Variables &variables, Context context, qsizetype limit, bool *cut)
{
    // A negative limit counts as 0.
    limit = std::max<qsizetype>(limit, 0);
    // Text without a '$' needs no parsing: it is only charged and cut.
    if (!text.contains(u'$')) {
        StepMeter::spend(text.size());
        if (cut)
            *cut = text.size() > limit;
        return text.size() > limit ? cutText(text, limit) : text;
    }
    BoundedText out(limit, text.size());
    qsizetype i = 0;
    // Scanning stops once the output is full, so i counts only what was read; the final charge
    // covers what was read plus what was written.
    while (i < text.size() && !out.full()) {
        const qsizetype dollar = text.indexOf(u'$', i);
        const qsizetype plain = (dollar < 0 ? text.size() : dollar) - i;
        if (plain > 0) {
            out.append(QStringView(text).mid(i, plain));
            i += plain;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == u'$') {
            out.append(u"$");
            i += 2;
            continue;
        }
        QStringView name, how;
        const qsizetype length = reference(text, i, name, how);
        Conversion c = length ? conversion(how) : Conversion::Bad;
        // An unknown conversion or a malformed reference leaves its '$' as it is, and scanning
        // goes on right after it.
        if (c == Conversion::Bad) {
            out.append(QStringView(text).mid(i, 1));
            ++i;
            continue;
        }
        // With no conversion written, an address escapes the value and other text takes it as it
        // is.
        if (c == Conversion::Default)
            c = context == Context::Address ? Conversion::Escape : Conversion::None;
        const QString value = variables.value(name.toString());
        if (c == Conversion::Escape)
            out.appendEscaped(value);
        else
            out.append(c == Conversion::Unescape ? urlUnescape(value) : value);
        i += length;
    }
    if (cut)
        *cut = out.full();
    QString result = out.take();
    StepMeter::spend(i + result.size());
    return result;
}

QString cutText(const QString &text, qsizetype length)
{
    if (length >= text.size())
        return text;
    // Never ends on half a surrogate pair; a negative length gives empty text.
    if (length > 0 && text[length - 1].isHighSurrogate())
        --length;
    return text.left(std::max<qsizetype>(length, 0));
}

bool isVariableName(QStringView name)
{
    if (name.isEmpty() || !isNameStart(name[0]))
        return false;
    for (QChar c : name) {
        if (!isNameChar(c))
            return false;
    }
    return true;
}

QString urlEscape(const QString &text)
{
    // Percent-encodes the UTF-8 bytes, leaving letters, digits, "-._~" and the listed marks as
    // they are.
    return QString::fromLatin1(text.toUtf8().toPercentEncoding("!~*'()"));
}

QString urlUnescape(const QString &text)
{
    // Decodes the escapes to bytes and reads them as UTF-8, so invalid sequences become
    // replacement characters.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.toUtf8()));
}

} // namespace phone
