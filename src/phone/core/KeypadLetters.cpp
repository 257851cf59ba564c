/*
 * Looks a key up in a fixed table of letter strings, one string per mode. 123 mode gives the key's
 * own character. An unknown key gives an empty string, which InputTyping treats as a key that
 * types nothing.
 */
#include "phone/core/KeypadLetters.h"

namespace phone {

namespace {

struct KeyRow {
    char key;
    const char16_t *cyrillic;
    const char16_t *latin;
};

constexpr KeyRow kKeys[] = {
    {'1', u".,?!-1", u".,?!-1"},   {'2', u"абвг2", u"abc2"},  {'3', u"деёжз3", u"def3"},
    {'4', u"ийкл4", u"ghi4"},      {'5', u"мноп5", u"jkl5"},  {'6', u"рсту6", u"mno6"},
    {'7', u"фхцч7", u"pqrs7"},     {'8', u"шщъы8", u"tuv8"},  {'9', u"ьэюя9", u"wxyz9"},
    {'0', u" 0", u" 0"},           {'*', u".,-?!'\"():;/@+*", u".,-?!'\"():;/@+*"},
};

} // namespace

QString keyLetters(QChar key, TypingMode mode)
{
    for (const KeyRow &row : kKeys) {
        if (key != QLatin1Char(row.key))
            continue;
        if (mode == TypingMode::Digits)
            return row.key == '*' ? QStringLiteral("*") : QString(key);
        return QString::fromUtf16(mode == TypingMode::Cyrillic ? row.cyrillic : row.latin);
    }
    return {};
}

QString modeName(TypingMode mode)
{
    switch (mode) {
    case TypingMode::Cyrillic:
        return QStringLiteral("Кир");
    case TypingMode::Latin:
        return QStringLiteral("Lat");
    case TypingMode::Digits:
        // Digits, and any value outside the enum, reach the return after the switch.
        break;
    }
    return QStringLiteral("123");
}

TypingMode nextMode(TypingMode mode)
{
    switch (mode) {
    case TypingMode::Cyrillic:
        return TypingMode::Latin;
    case TypingMode::Latin:
        return TypingMode::Digits;
    case TypingMode::Digits:
        // As in modeName, Digits falls through to the return after the switch, which closes the
        // cycle back at Cyrillic.
        break;
    }
    return TypingMode::Cyrillic;
}

} // namespace phone
