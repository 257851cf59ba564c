#pragma once

#include "text/core/TextEncoding.h"

#include <QByteArray>
#include <QByteArrayView>

// Turns a file's bytes, piece by piece, into editor text: UTF-8 with CR LF
// between lines. Line breaks split at CR LF, at a lone LF and at a lone CR;
// a file that ends with a break keeps it as an empty last line.
// Windows-1251 bytes become their characters; a file labelled UTF-8 keeps
// every byte, escaping those that are not strict UTF-8 (see Encoding), and
// notes where the escapes lie.
class TextDecoder
{
public:
    explicit TextDecoder(TextEncoding encoding) : m_encoding(encoding) {}

    // The editor text for the next piece; valid until the next call.
    QByteArrayView feed(QByteArrayView bytes);
    // The rest: a UTF-8 character cut short by the end of the file.
    QByteArrayView finish();

    // Where the escape characters written so far lie in the editor text.
    const ByteRanges &fileBytes() const { return m_fileBytes; }

    // The whole conversion in one call.
    static QByteArray decode(QByteArrayView bytes, TextEncoding encoding, ByteRanges *fileBytes = nullptr);

private:
    QByteArrayView decodeCp1251(QByteArrayView bytes);
    QByteArrayView decodeUtf8(QByteArrayView bytes, bool last);

    TextEncoding m_encoding;
    QByteArray m_out;
    QByteArray m_carry;    // the start of a UTF-8 character continued in the next piece
    QByteArray m_joined;   // carry + next piece
    bool m_afterCr = false;
    qint64 m_written = 0;  // editor text given out before the current piece
    ByteRanges m_fileBytes;
};
