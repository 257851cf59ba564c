#pragma once

#include <QtGlobal>

// Counting UTF-16 code units in UTF-8 text without decoding it: a byte that
// is not a continuation byte starts a character, and a four-byte character
// is two units. Fast enough to run over a long line on every keystroke.
namespace Utf8Units {

// The UTF-16 length of `size` bytes of UTF-8.
qsizetype utf16Length(const char *data, qsizetype size);
// How many of the bytes make up the first `units` UTF-16 units (all of them
// when they hold fewer); never ends inside a character.
qsizetype bytesForUtf16(const char *data, qsizetype size, qsizetype units);

} // namespace Utf8Units
