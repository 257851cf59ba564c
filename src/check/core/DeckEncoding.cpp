/*
 * Compares the encoding named in a deck's XML declaration with the deck's bytes, and with the
 * encoding it will be saved in, adding encoding problems to a ProblemList. declared finds the name
 * and its offset. familyOf sorts that name into UTF-8, Windows-1251, ASCII, other single-byte, or
 * other. checkFile and checkSave then pick their rule by family, and byte scans supply the first
 * offending offset. checkFile maps that offset to the editor through the caller's function.
 */
#include "check/core/DeckEncoding.h"

#include "text/core/Encoding.h"
#include "wml/core/DeckScanner.h"

#include <QString>

#include <algorithm>

namespace DeckEncoding {

namespace {

enum class Family { Utf8, Cp1251, Ascii, SingleByte, Other };

// Lower-cased so the comparisons below ignore case: "UTF-8" and "utf-8" match alike.
QString lower(std::string_view name) { return QString::fromLatin1(name.data(), qsizetype(name.size())).toLower(); }

Family familyOf(std::string_view name)
{
    const QString n = lower(name);
    // A missing name counts as UTF-8, the XML default.
    if (n.isEmpty() || n == u"utf-8" || n == u"utf8")
        return Family::Utf8;
    if (n == u"windows-1251" || n == u"cp1251" || n == u"x-cp1251")
        return Family::Cp1251;
    if (n == u"us-ascii" || n == u"ascii")
        return Family::Ascii;
    // These prefixes are tried after the exact names, so "windows-1251" and "cp1251" are already
    // Cp1251 before "windows-" or "cp" could claim them; "koi8-r" or "iso-8859-5" become
    // SingleByte.
    for (const char *prefix : {"windows-", "cp", "iso-8859", "iso8859", "koi8", "latin", "ibm", "x-cp"}) {
        if (n.startsWith(QLatin1String(prefix)))
            return Family::SingleByte;
    }
    return Family::Other;
}

// The first byte that does not begin a strict UTF-8 character, or -1.
qsizetype firstNotUtf8(QByteArrayView bytes)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    // Walks sequence by sequence and returns the start of the first one strictSequenceLength
    // rejects; empty bytes, or bytes it accepts throughout, give -1.
    for (qsizetype i = 0; i < bytes.size();) {
        const int length = Encoding::strictSequenceLength(data + i, bytes.size() - i);
        if (length <= 0)
            return i;
        i += length;
    }
    return -1;
}

qsizetype firstNonAscii(QByteArrayView bytes)
{
    // Any byte of 0x80 or above is outside ASCII.
    const auto found = std::find_if(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return found == bytes.end() ? -1 : qsizetype(found - bytes.begin());
}

bool hasNonAscii(std::string_view text) { return firstNonAscii(QByteArrayView(text.data(), qsizetype(text.size()))) >= 0; }

QString byteText(QByteArrayView bytes, qsizetype at)
{
    // Two lower-case hex digits are padded, upper-cased and then given back their lower-case x:
    // 171 gives "0xab", then "0XAB", then "0xAB".
    return QStringLiteral("0x%1").arg(static_cast<unsigned char>(bytes[at]), 2, 16, QLatin1Char('0')).toUpper().replace(u'X', u'x');
}

QString quotedName(const Declaration &d) { return QString::fromLatin1(d.name.data(), qsizetype(d.name.size())); }

} // namespace

Declaration declared(std::string_view text)
{
    Declaration d;
    // A leading byte order mark is skipped and counted into the offset.
    if (text.starts_with(kByteOrderMark))
        d.offset = qsizetype(kByteOrderMark.size());
    const std::string_view rest = text.substr(std::size_t(d.offset));
    if (!rest.starts_with("<?xml"))
        return d;
    // head runs up to "?>", or to the end of the text when there is no "?>".
    const std::string_view head = rest.substr(0, rest.find("?>"));
    // Until a name is found, offset and length cover the declaration from "<?xml"; text without
    // one keeps a length of 0.
    d.length = qsizetype(head.size());
    const auto key = head.find("encoding");
    if (key == std::string_view::npos)
        return d;
    // The first quote of either kind after "encoding" opens the value, and the same kind closes
    // it.
    auto at = head.find_first_of("\"'", key);
    if (at == std::string_view::npos)
        return d;
    const auto end = head.find(head[at], at + 1);
    if (end == std::string_view::npos)
        return d;
    d.name = head.substr(at + 1, end - at - 1);
    // offset moves to the name's first byte: with a three-byte mark and the quote at 30 in head,
    // it becomes 3 + 31 = 34.
    d.offset += qsizetype(at + 1);
    d.length = qsizetype(d.name.size());
    return d;
}

void checkFile(std::string_view text, QByteArrayView bytes, const EditorOffset &place, ProblemList &problems)
{
    const Declaration d = declared(text);
    switch (familyOf(d.name)) {
    case Family::Utf8:
        if (const qsizetype bad = firstNotUtf8(bytes); bad >= 0) {
            // The error marks one byte, the first invalid one, at the editor offset given by
            // place.
            problems.error(ProblemKind::Encoding, place(bad), 1,
                           QStringLiteral("Байт %1 не входит в UTF-8, а колода %2: сохраните её в UTF-8 "
                                          "или впишите в объявление её настоящую кодировку")
                               .arg(byteText(bytes, bad),
                                    d.name.empty() ? QStringLiteral("не объявляет кодировку (XML тогда читается как UTF-8)")
                                                   : QStringLiteral("объявлена в UTF-8")));
        }
        break;
    case Family::Cp1251: {
        const qsizetype first = firstNonAscii(bytes);
        // Warned only when there is non-ASCII text and all of it is valid UTF-8; the mark goes on
        // the first non-ASCII byte.
        if (first >= 0 && firstNotUtf8(bytes) < 0) {
            problems.warning(ProblemKind::Encoding, place(first), 1,
                             QStringLiteral("Колода объявлена в %1, но её байты — текст UTF-8: "
                                            "телефон покажет не те буквы")
                                 .arg(quotedName(d)));
        }
        break;
    }
    case Family::Ascii:
        if (const qsizetype bad = firstNonAscii(bytes); bad >= 0) {
            problems.error(ProblemKind::Encoding, place(bad), 1,
                           QStringLiteral("Байт %1 не входит в %2").arg(byteText(bytes, bad), quotedName(d)));
        }
        break;
    case Family::SingleByte:
    case Family::Other: break;  // every byte is some character there, or the encoding is not ours to judge
    }
}

void checkSave(std::string_view text, TextEncoding save, ProblemList &problems)
{
    // Text of ASCII alone is the same bytes in every encoding named here.
    if (!hasNonAscii(text))
        return;
    const Declaration d = declared(text);
    const Family family = familyOf(d.name);
    // Other passes both branches: a UTF-8 save fails on any other known family, and an ANSI save
    // fails only on a UTF-8 or missing declaration.
    if (save == TextEncoding::Utf8 && family != Family::Utf8 && family != Family::Other) {
        problems.error(ProblemKind::Encoding, d.offset, d.length,
                       QStringLiteral("Документ будет сохранён в UTF-8, а объявлена кодировка %1: впишите "
                                      "encoding=\"UTF-8\" в объявление <?xml …?> или переведите текст в ANSI")
                           .arg(quotedName(d)));
    } else if (save == TextEncoding::Ansi && family == Family::Utf8) {
        // With no name, the mark spans the declaration, or is empty at the start when the text has
        // none.
        problems.error(ProblemKind::Encoding, d.offset, d.length,
                       QStringLiteral("Документ будет сохранён в ANSI (windows-1251), а %1: впишите "
                                      "encoding=\"windows-1251\" в объявление <?xml …?> или переведите текст в UTF-8")
                           .arg(d.name.empty() ? QStringLiteral("кодировка не объявлена (XML тогда читается как UTF-8)")
                                               : QStringLiteral("объявлена кодировка %1").arg(quotedName(d))));
    }
}

} // namespace DeckEncoding
