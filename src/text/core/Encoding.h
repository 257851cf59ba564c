#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Windows-1251 and UTF-8 for documents. The editor always holds UTF-8 text;
// these functions translate between it and the bytes of a file.
//
// Windows-1251 leaves the byte 0x98 undefined; it maps to U+0098 so that
// every byte from 0 to 255 survives a round trip.
//
// A file may be labelled UTF-8 although it is not strict UTF-8 (over-long
// forms, surrogates, five- to seven-byte forms). Such bytes reach the editor
// as the private-use characters U+F780..U+F7FF, one per byte, and are written
// back as the bytes they stand for. A genuine character in that range is
// escaped the same way, byte by byte, so the mapping is reversible.
namespace Encoding {

// Whether the text is multi-byte UTF-8 by the permissive lead-byte rule
// (lead bytes up to 255 with up to seven continuation bytes) and holds at
// least one byte of 128 or more. Empty and pure ASCII texts are not.
bool isUtf8Text(QByteArrayView bytes);

// The same test fed piece by piece, for files read in chunks.
class Utf8Check
{
public:
    void feed(QByteArrayView bytes);
    bool result() const { return m_seen && !m_failed && m_pending == 0 && !m_plain; }

private:
    int m_pending = 0;
    bool m_plain = true;
    bool m_failed = false;
    bool m_seen = false;
};

// The Unicode character of a Windows-1251 byte.
char16_t cp1251ToUnicode(unsigned char byte);
// The Windows-1251 byte of a character, or -1 when the code page cannot hold it.
int unicodeToCp1251(char32_t character);

// Windows-1251 bytes to UTF-8.
QByteArray cp1251ToUtf8(QByteArrayView bytes);
// UTF-8 to Windows-1251; a character the code page cannot hold, and a byte
// that is not part of a well-formed character, becomes "?". Escaped bytes
// (see above) are not characters of the code page either.
QByteArray utf8ToCp1251(QByteArrayView utf8, qsizetype *replaced = nullptr);
// The UTF-8 text with every character Windows-1251 cannot hold replaced by "?".
QByteArray restrictToCp1251(QByteArrayView utf8, qsizetype *replaced = nullptr);
// Whether every character of the UTF-8 text exists in Windows-1251.
bool fitsCp1251(QByteArrayView utf8);

// The bytes of a file labelled UTF-8, as editor text (escapes as above).
QByteArray utf8FileToEditor(QByteArrayView bytes);
// Editor text back to the bytes of a file labelled UTF-8.
QByteArray editorToUtf8File(QByteArrayView utf8);

// The length of the next well-formed, strict UTF-8 character at `data`
// (1 to 4), 0 when the bytes there do not form one, or -1 when the `size`
// bytes available are the start of a well-formed character cut short.
// Inline: reading, saving and the recovery file call it for every character.
inline int strictSequenceLength(const unsigned char *data, qsizetype size)
{
    const unsigned char lead = data[0];
    if (lead < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;  // no over-long forms
        else if (lead == 0xED)
            high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    if (size < 2)
        return -1;
    if (data[1] < low || data[1] > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if (i >= size)
            return -1;
        if ((data[i] & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

// Whether the character of `length` bytes at `data` is in the escape range U+F780..U+F7FF.
inline bool isEscapeSequence(const unsigned char *data, int length)
{
    return length == 3 && data[0] == 0xEF && (data[1] == 0x9E || data[1] == 0x9F);
}
// The byte an escape character stands for.
inline unsigned char escapedByte(const unsigned char *data)
{
    return static_cast<unsigned char>(((data[1] - 0x9E + 2) << 6) | (data[2] & 0x3F));
}
// Appends the escape character of a byte of 128 or more to `out`; returns the new end.
inline char *appendEscape(char *out, unsigned char byte)
{
    *out++ = static_cast<char>(0xEF);
    *out++ = static_cast<char>(0x9E + ((byte >> 6) & 1));
    *out++ = static_cast<char>(0x80 | (byte & 0x3F));
    return out;
}
// Decodes the well-formed character of `length` bytes at `data`.
inline char32_t decodeSequence(const unsigned char *data, int length)
{
    switch (length) {
    case 1:
        return data[0];
    case 2:
        return (char32_t(data[0] & 0x1F) << 6) | (data[1] & 0x3F);
    case 3:
        return (char32_t(data[0] & 0x0F) << 12) | (char32_t(data[1] & 0x3F) << 6) | (data[2] & 0x3F);
    default:
        return (char32_t(data[0] & 0x07) << 18) | (char32_t(data[1] & 0x3F) << 12) | (char32_t(data[2] & 0x3F) << 6)
            | (data[3] & 0x3F);
    }
}

// The UTF-8 form of each Windows-1251 byte: up to three bytes and their count.
struct Utf8Form {
    unsigned char size = 0;
    char bytes[3] = {};
};
// The 256 forms, indexed by byte.
const Utf8Form *cp1251Utf8Forms();

} // namespace Encoding
