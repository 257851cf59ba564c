/*
 * Converts file bytes to editor text one piece at a time. Between pieces it keeps state: whether
 * the last byte was a CR, an unfinished UTF-8 sequence, and how much text has already gone out, so
 * escape positions are offsets into the whole text. feed picks the Windows-1251 or UTF-8 path.
 * finish flushes a carried sequence, and decode runs both over one buffer.
 */
#include "text/core/TextDecoder.h"

#include "text/core/ByteWords.h"
#include "text/core/Encoding.h"

#include <cstring>

namespace {

// No byte above ASCII, no CR and no LF.
bool isPlainRun(std::uint64_t word)
{
    return ByteWords::allAscii(word) && !ByteWords::hasByte(word, '\r') && !ByteWords::hasByte(word, '\n');
}

} // namespace

QByteArray TextDecoder::decode(QByteArrayView bytes, TextEncoding encoding, ByteRanges *fileBytes)
{
    TextDecoder decoder(encoding);
    QByteArray text = decoder.feed(bytes).toByteArray();
    text += decoder.finish();
    if (fileBytes)
        *fileBytes = decoder.fileBytes();
    return text;
}

QByteArrayView TextDecoder::feed(QByteArrayView bytes)
{
    return m_encoding == TextEncoding::Utf8 ? decodeUtf8(bytes, false) : decodeCp1251(bytes);
}

QByteArrayView TextDecoder::finish()
{
    if (m_encoding != TextEncoding::Utf8)
        return {};
    return decodeUtf8({}, true);
}

QByteArrayView TextDecoder::decodeCp1251(QByteArrayView bytes)
{
    const Encoding::Utf8Form *forms = Encoding::cp1251Utf8Forms();
    // A byte yields at most three text bytes and a line break two. m_out is reused, which is why
    // the returned view lasts only until the next call.
    m_out.resize(bytes.size() * 3 + 2);
    char *o = m_out.data();
    bool afterCr = m_afterCr;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b <= '\r' && (b == '\r' || b == '\n')) {
            // An LF right after a CR adds nothing, because the CR already wrote CR LF; m_afterCr
            // carries this across pieces. So "a\r\nb", "a\nb" and "a\rb" all become "a\r\nb".
            if (b == '\r' || !afterCr) {
                *o++ = '\r';
                *o++ = '\n';
            }
            afterCr = b == '\r';
            continue;
        }
        // Three bytes are always written; the pointer moves on by the form's size.
        const Encoding::Utf8Form &form = forms[b];
        o[0] = form.bytes[0];
        o[1] = form.bytes[1];
        o[2] = form.bytes[2];
        o += form.size;
        afterCr = false;
    }
    m_afterCr = afterCr;
    // Adding this piece's output keeps positions absolute across pieces.
    m_written += o - m_out.constData();
    return QByteArrayView(m_out.constData(), o - m_out.constData());
}

QByteArrayView TextDecoder::decodeUtf8(QByteArrayView bytes, bool last)
{
    // The joined copy is kept in a member because the loop reads from it through `bytes`.
    if (!m_carry.isEmpty()) {
        m_joined = m_carry + bytes.toByteArray();
        m_carry.clear();
        bytes = m_joined;
    }
    m_out.resize(bytes.size() * 3);
    char *o = m_out.data();
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    bool afterCr = m_afterCr;
    while (p < end) {
        // Eight plain characters with no line break among them, copied as they are.
        if (end - p >= 8 && isPlainRun(ByteWords::load(p))) {
            std::memcpy(o, p, 8);
            o += 8;
            p += 8;
            afterCr = false;
            continue;
        }
        const unsigned char b = *p;
        if (b < 0x80) {
            // Same rule as for Windows-1251: CR writes CR LF, and an LF following a CR is dropped.
            if (b == '\r' || (b == '\n' && !afterCr)) {
                *o++ = '\r';
                *o++ = '\n';
            } else if (b != '\n') {
                *o++ = static_cast<char>(b);
            }
            afterCr = b == '\r';
            ++p;
            continue;
        }
        afterCr = false;
        // Cyrillic and most other letters: two bytes, always strict, never an escape.
        if (b >= 0xC2 && b <= 0xDF && end - p >= 2 && (p[1] & 0xC0) == 0x80) {
            o[0] = static_cast<char>(b);
            o[1] = static_cast<char>(p[1]);
            o += 2;
            p += 2;
            continue;
        }
        const int length = Encoding::strictSequenceLength(p, end - p);
        // A negative length while more pieces may follow keeps the rest of the piece for the next
        // call instead of escaping it. The final call escapes it instead.
        if (length < 0 && !last) {
            m_carry = QByteArray(reinterpret_cast<const char *>(p), end - p);
            break;
        }
        // Bad bytes are escaped one at a time, three text bytes each. An escape sequence found in
        // the file is escaped byte by byte too, so the encoder writes those bytes back unchanged.
        // An escape right after the previous range extends it: two bad bytes at offset 10 give one
        // range [10,16).
        if (length <= 0 || Encoding::isEscapeSequence(p, length)) {
            const int count = length <= 0 ? 1 : length;
            const qint64 at = m_written + (o - m_out.constData());
            if (!m_fileBytes.empty() && m_fileBytes.back().end == at)
                m_fileBytes.back().end += 3 * count;
            else
                m_fileBytes.push_back({at, at + 3 * count});
            for (int i = 0; i < count; ++i)
                o = Encoding::appendEscape(o, p[i]);
            p += count;
        } else {
            for (int i = 0; i < length; ++i)
                *o++ = static_cast<char>(p[i]);
            p += length;
        }
    }
    m_afterCr = afterCr;
    m_written += o - m_out.constData();
    return QByteArrayView(m_out.constData(), o - m_out.constData());
}
