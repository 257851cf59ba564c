#pragma once

#include <QString>

#include <vector>

// How a document is stored on disk. "ANSI" is Windows-1251, one byte per
// character; "UTF-8" has no byte-order mark added or removed.
enum class TextEncoding { Ansi, Utf8 };

inline QString encodingLabel(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("ANSI");
}

// The line break a document is written with, remembered from the last file read.
enum class LineBreak { CrLf, Lf, Cr };

// A stretch [start, end) of editor text, in bytes.
struct ByteRange {
    qint64 start = 0;
    qint64 end = 0;
    bool operator==(const ByteRange &) const = default;
};
// Sorted stretches that do not touch. The escape characters of a file's
// bytes that were not UTF-8 (see Encoding) lie in them; an escape character
// outside them was typed, pasted or inserted and is written as itself.
using ByteRanges = std::vector<ByteRange>;
