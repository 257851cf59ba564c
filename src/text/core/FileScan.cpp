#include "text/core/FileScan.h"

#include <array>

void FileScan::feed(QByteArrayView bytes)
{
    m_utf8.feed(bytes);
    m_size += bytes.size();
    // A count of each byte value gives the Windows-1251 length and the breaks
    // in one cheap pass; four tallies keep repeated bytes from waiting on each other.
    std::array<std::array<qsizetype, 256>, 4> tally{};
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    for (; end - p >= 4; p += 4) {
        ++tally[0][p[0]];
        ++tally[1][p[1]];
        ++tally[2][p[2]];
        ++tally[3][p[3]];
    }
    for (; p < end; ++p)
        ++tally[0][*p];
    const Encoding::Utf8Form *forms = Encoding::cp1251Utf8Forms();
    qsizetype cr = 0;
    for (int b = 0; b < 256; ++b) {
        const qsizetype count = tally[0][b] + tally[1][b] + tally[2][b] + tally[3][b];
        m_cp1251Size += count * forms[b].size;
        if (b == '\r')
            cr = count;
        else if (b == '\n')
            m_lf += count;
    }
    m_cr += cr;
    if (bytes.isEmpty())
        return;
    // CR LF pairs, looked for only where a CR stands.
    if (m_afterCr && bytes.front() == '\n')
        ++m_crlf;
    for (qsizetype at = 0; cr > 0; --cr) {
        at = bytes.indexOf('\r', at) + 1;
        m_crlf += at < bytes.size() && bytes[at] == '\n';
    }
    m_afterCr = bytes.back() == '\r';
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
