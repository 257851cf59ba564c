#pragma once

#include "text/core/Encoding.h"
#include "text/core/TextEncoding.h"

// The first look at a file's bytes, fed piece by piece: its encoding by
// Encoding::isUtf8Text, its line-break style, and how long it will be as
// editor text, so the editor can reserve room once.
class FileScan
{
public:
    void feed(QByteArrayView bytes);

    TextEncoding encoding() const { return m_utf8.result() ? TextEncoding::Utf8 : TextEncoding::Ansi; }
    // CR only when the file has CR breaks and no LF, LF only when it has LF
    // and no CR, otherwise (both kinds, or no break at all) CR LF.
    LineBreak lineBreak() const;
    // The editor text's length in bytes (exact for Windows-1251; for UTF-8 it
    // leaves out the room escaped bytes take).
    qsizetype editorSize() const;

private:
    Encoding::Utf8Check m_utf8;
    qsizetype m_size = 0;
    qsizetype m_cp1251Size = 0;
    qsizetype m_cr = 0;
    qsizetype m_lf = 0;
    qsizetype m_crlf = 0;
    bool m_afterCr = false;
};
