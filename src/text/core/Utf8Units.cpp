#include "text/core/Utf8Units.h"

namespace Utf8Units {

namespace {

// One unit for a lead or ASCII byte, one more for the lead of a four-byte character.
inline qsizetype unitsOf(unsigned char byte)
{
    return (byte & 0xC0) != 0x80 ? 1 + (byte >= 0xF0) : 0;
}

} // namespace

qsizetype utf16Length(const char *data, qsizetype size)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(data);
    qsizetype units = 0;
    // A plain loop the compiler vectorizes.
    for (qsizetype i = 0; i < size; ++i)
        units += static_cast<qsizetype>((bytes[i] & 0xC0) != 0x80) + static_cast<qsizetype>(bytes[i] >= 0xF0);
    return units;
}

qsizetype bytesForUtf16(const char *data, qsizetype size, qsizetype units)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(data);
    // Whole blocks of whole characters first, while the block's units still fit.
    constexpr qsizetype block = 4096;
    qsizetype at = 0;
    while (size - at > block) {
        qsizetype end = at + block;
        while (end < size && (bytes[end] & 0xC0) == 0x80)
            ++end;
        const qsizetype blockUnits = utf16Length(data + at, end - at);
        if (blockUnits >= units)
            break;
        units -= blockUnits;
        at = end;
    }
    while (at < size) {
        const qsizetype next = unitsOf(bytes[at]);
        if (next > units)
            break;
        units -= next;
        ++at;
        while (at < size && (bytes[at] & 0xC0) == 0x80)
            ++at;
    }
    return at;
}

} // namespace Utf8Units
