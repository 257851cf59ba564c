#pragma once

#include <QString>

// How a document is stored on disk. "ANSI" is Windows-1251, one byte per
// character; "UTF-8" has no byte-order mark added or removed.
enum class TextEncoding { Ansi, Utf8 };

inline QString encodingLabel(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("ANSI");
}

// The line break a document is written with, remembered from the last file read.
enum class LineBreak { CrLf, Lf, Cr };
