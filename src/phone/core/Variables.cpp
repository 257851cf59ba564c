#include "phone/core/Variables.h"

#include <QByteArray>

namespace phone {

namespace {

bool isNameStart(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_'; }
bool isNameChar(QChar c) { return isNameStart(c) || (c >= u'0' && c <= u'9'); }

enum class Conversion { Default, Escape, Unescape, None, Bad };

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

QString convert(const QString &value, Conversion how, Context context)
{
    if (how == Conversion::Default)
        how = context == Context::Address ? Conversion::Escape : Conversion::None;
    if (how == Conversion::Escape)
        return urlEscape(value);
    if (how == Conversion::Unescape)
        return urlUnescape(value);
    return value;
}

// The reference at `at` (a '$'): its length, or 0 when it is not one.
qsizetype reference(QStringView text, qsizetype at, QStringView &name, QStringView &how)
{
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
        if (how.isEmpty())
            return 0;
    }
    return i < text.size() && text[i] == u')' ? i + 1 - at : 0;
}

} // namespace

QString substitute(const QString &text, const Variables &variables, Context context)
{
    if (!text.contains(u'$'))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] != u'$') {
            out += text[i++];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == u'$') {
            out += u'$';
            i += 2;
            continue;
        }
        QStringView name, how;
        const qsizetype length = reference(text, i, name, how);
        const Conversion c = length ? conversion(how) : Conversion::Bad;
        if (c == Conversion::Bad) {
            out += text[i++];
            continue;
        }
        out += convert(variables.value(name.toString()), c, context);
        i += length;
    }
    return out;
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
    return QString::fromLatin1(text.toUtf8().toPercentEncoding("!~*'()"));
}

QString urlUnescape(const QString &text)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.toUtf8()));
}

} // namespace phone
