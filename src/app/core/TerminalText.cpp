/*
 * Escapes text for a terminal, one character at a time, using FileNames to spot bytes of a name
 * that are not UTF-8.
 */
#include "app/core/TerminalText.h"

#include "text/core/FileNames.h"

namespace TerminalText {

QString escaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype start = at;
        const int byte = FileNames::escapedByteAt(text, at);
        const QStringView character = text.sliced(start, at - start);
        const char16_t c = character.front().unicode();
        if (byte >= 0 || (c < 0x20 && c != u'\t') || c == 0x7f)
            out += QStringLiteral("\\x%1").arg(byte >= 0 ? byte : int(c), 2, 16, QLatin1Char('0'));
        else if (c >= 0x80 && c < 0xa0)
            out += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
        else
            out += character;
    }
    return out;
}

} // namespace TerminalText
