#pragma once

#include <QString>

// What each keypad key types in each mode, as the phones of the day did.
namespace phone {

enum class TypingMode { Cyrillic, Latin, Digits };

// The characters a key gives press after press in that mode, its digit last
// ("абвг2" for 2 in Cyrillic); "*" gives punctuation, "0" a space and 0.
QString keyLetters(QChar key, TypingMode mode);
// The mode's name on the screen's indicator: "Кир", "Lat", "123".
QString modeName(TypingMode mode);
// The mode "#" switches to: Кир, Lat, 123, then Кир again.
TypingMode nextMode(TypingMode mode);

} // namespace phone
