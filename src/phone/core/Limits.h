#pragma once

#include <QtGlobal>

#include <cstddef>

// How much the phone holds and does at most, so that no deck can exhaust
// the editor's memory or time. Texts are counted in characters (UTF-16
// units, as QString counts them), decks in bytes of UTF-8.
namespace phone {

// The longest value a variable holds, and the longest text one substitution
// gives: past it the text is cut.
inline constexpr qsizetype kLongestValue = 64 * 1024;
// All the variables together, names and values, and the values one task
// assigns at once.
inline constexpr qsizetype kLargestContext = 16 * kLongestValue;
// What one screen lays out: the characters of its text, fields and option
// lists, each line, field and picture counted as some characters more.
inline constexpr qsizetype kLargestScreen = 64 * 1024;
// The largest deck the phone takes; a larger one is refused unread.
inline constexpr qsizetype kLargestDeck = 2 * 1024 * 1024;
// Cards the back key can return to.
inline constexpr std::size_t kLongestHistory = 100;
// The characters of a value the debugging view shows.
inline constexpr qsizetype kLongestShownValue = 200;
// Entries the phone's event log keeps.
inline constexpr qsizetype kLongestLog = 100;

} // namespace phone
