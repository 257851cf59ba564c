#include "text/core/FileScan.h"

void FileScan::feed(QByteArrayView bytes)
{
    m_utf8.feed(bytes);
    m_size += bytes.size();
    const Encoding::Utf8Form *forms = Encoding::cp1251Utf8Forms();
    qsizetype cp1251Size = 0;
    qsizetype cr = 0, lf = 0, crlf = 0;
    bool afterCr = m_afterCr;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        cp1251Size += forms[b].size;
        if (b <= '\r') {
            if (b == '\r') {
                ++cr;
                afterCr = true;
                continue;
            }
            if (b == '\n') {
                ++lf;
                crlf += afterCr;
            }
        }
        afterCr = false;
    }
    m_afterCr = afterCr;
    m_cp1251Size += cp1251Size;
    m_cr += cr;
    m_lf += lf;
    m_crlf += crlf;
}

LineBreak FileScan::lineBreak() const
{
    if (m_cr > 0 && m_lf == 0)
        return LineBreak::Cr;
    if (m_lf > 0 && m_cr == 0)
        return LineBreak::Lf;
    return LineBreak::CrLf;
}

qsizetype FileScan::editorSize() const
{
    // Every lone CR or LF becomes CR LF.
    const qsizetype added = (m_cr - m_crlf) + (m_lf - m_crlf);
    return (encoding() == TextEncoding::Utf8 ? m_size : m_cp1251Size) + added;
}
