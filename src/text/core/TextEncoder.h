#pragma once

#include "text/core/TextEncoding.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>

// Turns editor text back into a file's bytes: the characters in the
// document's encoding and the chosen line break between lines (CR LF, a lone
// LF and a lone CR in the editor text each count as one break), with no
// break added after the last line.
class TextEncoder
{
public:
    // Receives the bytes in pieces; returns false to stop.
    using Sink = std::function<bool(QByteArrayView)>;

    // Returns false when the sink stopped. `replaced` counts the characters
    // Windows-1251 could not hold and that were written as "?". In UTF-8, the
    // escape characters inside `fileBytes` become the file's bytes they stand
    // for, and any other character is written as itself.
    static bool encode(QByteArrayView text, TextEncoding encoding, LineBreak lineBreak, const ByteRanges &fileBytes,
                       const Sink &sink, qsizetype *replaced = nullptr);
    // The whole result in one array.
    static QByteArray encode(QByteArrayView text, TextEncoding encoding, LineBreak lineBreak,
                             const ByteRanges &fileBytes = {}, qsizetype *replaced = nullptr);
};
