#pragma once

#include <QString>

// Bounds the code check and the phone share, so that a deck the check passes
// is one the phone runs, and one the phone refuses is one the check reports.
namespace WmlLimits {

// Elements open inside one another at most, the root counted. The check
// reports the first element deeper than this; the phone refuses the deck
// with the same words, on the same line.
inline constexpr int deepestNesting = 64;

inline QString tooDeep()
{
    return QStringLiteral("Элементы вложены глубже %1 уровней: телефон такую колоду не прочтёт").arg(deepestNesting);
}

} // namespace WmlLimits
