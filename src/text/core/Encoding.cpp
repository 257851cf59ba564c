/*
 * Converts between Windows-1251 bytes and the editor's UTF-8 text, and tests bytes for UTF-8. Two
 * tables built at compile time give each byte its UTF-8 form and give each character below U+2200
 * its byte or -1. walkUtf8 splits UTF-8 into strict characters and stray bytes for the conversions
 * back. Utf8Check applies a looser lead-byte rule piece by piece, carrying the continuation bytes
 * still owed from one call to the next.
 */
#include "text/core/Encoding.h"

#include "text/core/ByteWords.h"

#include <array>
#include <bit>

namespace Encoding {

namespace {

// Windows-1251 bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order.
constexpr char16_t upperHalf[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

// Every character of the code page lies below U+2200.
constexpr char32_t reverseLimit = 0x2200;

// Only 0x80..0xBF need the table; the other bytes come from arithmetic, so 0xC5, for one, gives
// 0x0410 + 5 = U+0415.
constexpr char16_t toUnicode(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte >= 0xC0)
        return static_cast<char16_t>(0x0410 + (byte - 0xC0));
    return upperHalf[byte - 0x80];
}

// Built at compile time: the conversions look bytes up without any set-up.
struct Tables {
    std::array<Utf8Form, 256> forward{};
    std::array<short, reverseLimit> reverse{};

    constexpr Tables()
    {
        reverse.fill(-1);
        for (int byte = 0; byte < 256; ++byte) {
            const char16_t ch = toUnicode(static_cast<unsigned char>(byte));
            // Requires every character of the code page to be below reverseLimit.
            reverse[ch] = static_cast<short>(byte);
            Utf8Form &form = forward[byte];
            if (ch < 0x80) {
                form.size = 1;
                form.bytes[0] = static_cast<char>(ch);
            } else if (ch < 0x800) {
                // Two bytes up to U+07FF: U+0415 gives 0xC0 | (0x415 >> 6) = 0xD0 and 0x80 |
                // (0x415 & 0x3F) = 0x95.
                form.size = 2;
                form.bytes[0] = static_cast<char>(0xC0 | (ch >> 6));
                form.bytes[1] = static_cast<char>(0x80 | (ch & 0x3F));
            } else {
                form.size = 3;
                form.bytes[0] = static_cast<char>(0xE0 | (ch >> 12));
                form.bytes[1] = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
                form.bytes[2] = static_cast<char>(0x80 | (ch & 0x3F));
            }
        }
    }
};

constexpr Tables tables{};

const unsigned char *bytesOf(QByteArrayView view)
{
    return reinterpret_cast<const unsigned char *>(view.data());
}

// Walks UTF-8 text: calls onCharacter(pointer, length) for each well-formed
// character and onInvalid(byte) for each byte that is not part of one.
template<typename OnCharacter, typename OnInvalid>
void walkUtf8(QByteArrayView utf8, OnCharacter &&onCharacter, OnInvalid &&onInvalid)
{
    const unsigned char *p = bytesOf(utf8);
    const unsigned char *end = p + utf8.size();
    while (p < end) {
        if (*p < 0x80) {
            onCharacter(p, 1);
            ++p;
            continue;
        }
        // A result of -1, a character cut short by the end of the text, is treated like 0: the
        // lead byte is reported invalid, and its continuation bytes then fail one by one too.
        const int length = strictSequenceLength(p, end - p);
        if (length <= 0) {
            onInvalid(*p);
            ++p;
        } else {
            onCharacter(p, length);
            p += length;
        }
    }
}

} // namespace

void Utf8Check::feed(QByteArrayView bytes)
{
    // After a failure, later pieces are ignored and result() stays false; an empty piece leaves
    // even m_seen unset.
    if (bytes.isEmpty() || m_failed)
        return;
    m_seen = true;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    // Continuation bytes of a character the last piece cut short.
    for (; m_pending > 0 && p < end; --m_pending, ++p) {
        if ((*p & 0xC0) != 0x80) {
            m_failed = true;
            return;
        }
    }
    while (p < end) {
        // Eight plain bytes at a time.
        if (end - p >= 8 && ByteWords::allAscii(ByteWords::load(p))) {
            p += 8;
            continue;
        }
        const unsigned char lead = *p++;
        if (lead < 0x80)
            continue;
        m_plain = false;
        // 110xxxxx gives 1 ... 11111111 gives 7; 10xxxxxx gives 0 and fails.
        int count = std::countl_one(lead) - 1;
        if (count == 0) {
            m_failed = true;
            return;
        }
        for (; count > 0 && p < end; --count, ++p) {
            if ((*p & 0xC0) != 0x80) {
                m_failed = true;
                return;
            }
        }
        // Nonzero only when the piece ended mid-character; the next feed checks those bytes first,
        // and result() is false while any are owed. A lead 0xE0 (count 2) as the last byte leaves
        // 2.
        m_pending = count;
    }
}

bool isUtf8Text(QByteArrayView bytes)
{
    Utf8Check check;
    check.feed(bytes);
    return check.result();
}

char16_t cp1251ToUnicode(unsigned char byte)
{
    return toUnicode(byte);
}

int unicodeToCp1251(char32_t character)
{
    // Escaped bytes U+F780..U+F7FF and every other character from U+2200 up have no byte.
    if (character >= reverseLimit)
        return -1;
    return tables.reverse[character];
}

const Utf8Form *cp1251Utf8Forms()
{
    return tables.forward.data();
}

QByteArray cp1251ToUtf8(QByteArrayView bytes)
{
    // No byte takes more than three UTF-8 bytes, so three times the input fits; the unused tail is
    // cut off below.
    QByteArray out(bytes.size() * 3, Qt::Uninitialized);
    char *o = out.data();
    for (const unsigned char b : bytes) {
        const Utf8Form &form = tables.forward[b];
        for (int i = 0; i < form.size; ++i)
            *o++ = form.bytes[i];
    }
    out.truncate(o - out.constData());
    return out;
}

namespace {

// Walks UTF-8 text: a character Windows-1251 holds goes to `keep` with its
// byte; every other character, and every malformed byte, becomes "?".
template<typename Keep>
QByteArray withinCp1251(QByteArrayView utf8, qsizetype *replaced, Keep &&keep)
{
    QByteArray out;
    out.reserve(utf8.size());
    qsizetype misses = 0;
    const auto miss = [&] {
        ++misses;
        out.append('?');
    };
    walkUtf8(
        utf8,
        [&](const unsigned char *p, int length) {
            // A one-byte character is ASCII and is its own byte. Longer ones are decoded and
            // looked up, and -1 means the code page lacks them, so they become '?'.
            const int byte = length == 1 ? p[0] : unicodeToCp1251(decodeSequence(p, length));
            if (byte < 0)
                miss();
            else
                keep(out, p, length, static_cast<char>(byte));
        },
        [&](unsigned char) { miss(); });
    if (replaced)
        *replaced = misses;
    return out;
}

} // namespace

QByteArray utf8ToCp1251(QByteArrayView utf8, qsizetype *replaced)
{
    return withinCp1251(utf8, replaced, [](QByteArray &out, const unsigned char *, int, char byte) { out.append(byte); });
}

QByteArray restrictToCp1251(QByteArrayView utf8, qsizetype *replaced)
{
    return withinCp1251(utf8, replaced, [](QByteArray &out, const unsigned char *p, int length, char) {
        // Keeps the character's own UTF-8 bytes, not its code-page byte, so the result stays UTF-8
        // and only unmappable characters change.
        out.append(reinterpret_cast<const char *>(p), length);
    });
}

bool fitsCp1251(QByteArrayView utf8)
{
    const unsigned char *p = bytesOf(utf8);
    const unsigned char *end = p + utf8.size();
    while (p < end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const int length = strictSequenceLength(p, end - p);
        // Stops at the first malformed byte, cut-short character or unmapped character; empty or
        // ASCII text fits.
        if (length <= 0 || unicodeToCp1251(decodeSequence(p, length)) < 0)
            return false;
        p += length;
    }
    return true;
}

QByteArray utf8FileToEditor(QByteArrayView bytes)
{
    QByteArray out(bytes.size() * 3, Qt::Uninitialized);
    char *o = out.data();
    walkUtf8(
        bytes,
        [&](const unsigned char *p, int length) {
            // A genuine U+F780..U+F7FF character has each of its bytes escaped, so
            // editorToUtf8File cannot take it for escaped bytes. A stray 0xE5 becomes EF 9F A5:
            // bit 6 is set, adding 1 to 0x9E, and its low six bits are 0x25.
            if (isEscapeSequence(p, length)) {
                for (int i = 0; i < length; ++i)
                    o = appendEscape(o, p[i]);
            } else {
                for (int i = 0; i < length; ++i)
                    *o++ = static_cast<char>(p[i]);
            }
        },
        [&](unsigned char byte) { o = appendEscape(o, byte); });
    out.truncate(o - out.constData());
    return out;
}

QByteArray editorToUtf8File(QByteArrayView utf8)
{
    QByteArray out;
    out.reserve(utf8.size());
    const unsigned char *p = bytesOf(utf8);
    const unsigned char *end = p + utf8.size();
    while (p < end) {
        // Any EF 9E or EF 9F followed by a continuation byte turns back into one byte: EF 9F A5
        // gives (0x9F - 0x9E + 2) << 6 = 0xC0, OR 0x25, so 0xE5. Other bytes are copied as they
        // are.
        if (end - p >= 3 && isEscapeSequence(p, 3) && (p[2] & 0xC0) == 0x80) {
            out.append(static_cast<char>(escapedByte(p)));
            p += 3;
        } else {
            out.append(static_cast<char>(*p++));
        }
    }
    return out;
}

} // namespace Encoding
