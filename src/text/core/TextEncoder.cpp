/*
 * Turns editor text into file bytes, streamed through a 1 MiB buffer that Output hands to the sink
 * when full. Each break in the text becomes the chosen line break, and ASCII is copied as it is.
 * In UTF-8 an escape that came from the file turns back into its byte. In Windows-1251 each
 * character is mapped, with "?" for characters the encoding lacks.
 */
#include "text/core/TextEncoder.h"

#include "text/core/Encoding.h"

namespace {

constexpr qsizetype pieceSize = 1 << 20;

// Collects output and hands it to the sink a piece at a time.
class Output
{
public:
    // The extra 8 bytes let one step run past m_limit, since reserve checks only for m_at <
    // m_limit. One step writes at most 4 bytes.
    explicit Output(const TextEncoder::Sink &sink) : m_sink(sink), m_buffer(pieceSize + 8, Qt::Uninitialized)
    {
        m_at = m_buffer.data();
        m_limit = m_at + pieceSize;
    }

    // Room for at least 4 more bytes, or false when the sink failed.
    bool reserve()
    {
        return m_at < m_limit || flush();
    }
    bool flush()
    {
        const qsizetype size = m_at - m_buffer.constData();
        m_at = m_buffer.data();
        // Once the sink fails, m_ok stays false and later flushes send nothing. An empty buffer is
        // never sent.
        return m_ok = m_ok && (size == 0 || m_sink(QByteArrayView(m_buffer.constData(), size)));
    }
    char *&at() { return m_at; }

private:
    const TextEncoder::Sink &m_sink;
    QByteArray m_buffer;
    char *m_at = nullptr;
    char *m_limit = nullptr;
    bool m_ok = true;
};

} // namespace

bool TextEncoder::encode(QByteArrayView text, TextEncoding encoding, LineBreak lineBreak,
                         const ByteRanges &fileBytes, const Sink &sink, qsizetype *replaced)
{
    Output out(sink);
    qsizetype misses = 0;
    const auto *begin = reinterpret_cast<const unsigned char *>(text.data());
    auto range = fileBytes.begin();
    // Whether the escape character at `p` came from the file.
    const auto fromFile = [&](const unsigned char *p) {
        const qint64 at = p - begin;
        // Ranges ending at or before the position are passed for good. This works only because p
        // only rises: with ranges [3,6) and [9,12), a query at 9 skips the first range.
        while (range != fileBytes.end() && range->end <= at)
            ++range;
        return range != fileBytes.end() && range->start <= at;
    };
    const auto *p = begin;
    const auto *end = p + text.size();
    while (p < end) {
        if (!out.reserve())
            return false;
        char *&o = out.at();
        const unsigned char b = *p;
        if (b == '\r' || b == '\n') {
            // CR LF counts as one break, and so does a lone CR or LF.
            p += (b == '\r' && p + 1 < end && p[1] == '\n') ? 2 : 1;
            if (lineBreak != LineBreak::Lf)
                *o++ = '\r';
            if (lineBreak != LineBreak::Cr)
                *o++ = '\n';
            continue;
        }
        if (b < 0x80) {
            *o++ = static_cast<char>(b);
            ++p;
            continue;
        }
        const int length = Encoding::strictSequenceLength(p, end - p);
        if (encoding == TextEncoding::Utf8) {
            // Only escapes inside fileBytes become a byte, consuming the escape's three bytes.
            if (Encoding::isEscapeSequence(p, length) && fromFile(p)) {
                *o++ = static_cast<char>(Encoding::escapedByte(p));
                p += 3;
            } else {
                // A malformed byte (never produced by reading) passes unchanged.
                const int count = length > 0 ? length : 1;
                for (int i = 0; i < count; ++i)
                    *o++ = static_cast<char>(p[i]);
                p += count;
            }
            continue;
        }
        // A malformed byte counts as a miss, becomes "?" and consumes one byte.
        const int byte = length > 0 ? Encoding::unicodeToCp1251(Encoding::decodeSequence(p, length)) : -1;
        if (byte < 0) {
            ++misses;
            *o++ = '?';
        } else {
            *o++ = static_cast<char>(byte);
        }
        p += length > 0 ? length : 1;
    }
    if (replaced)
        *replaced = misses;
    // Sends the last partial piece. The result is false if any sink call failed.
    return out.flush();
}

QByteArray TextEncoder::encode(QByteArrayView text, TextEncoding encoding, LineBreak lineBreak,
                              const ByteRanges &fileBytes, qsizetype *replaced)
{
    QByteArray result;
    result.reserve(text.size());
    encode(
        text, encoding, lineBreak, fileBytes,
        [&result](QByteArrayView piece) {
            result.append(piece);
            return true;
        },
        replaced);
    return result;
}
