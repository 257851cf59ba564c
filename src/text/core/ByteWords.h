#pragma once

// Eight bytes of text looked at as one machine word, for the passes over a
// whole file that skip plain ASCII quickly.
#include <cstdint>
#include <cstring>

namespace ByteWords {

constexpr std::uint64_t everyByte(unsigned char byte) { return 0x0101010101010101u * byte; }
constexpr std::uint64_t highBits = everyByte(0x80);

// The eight bytes at p, which must all be readable.
inline std::uint64_t load(const unsigned char *p)
{
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

constexpr bool allAscii(std::uint64_t word) { return (word & highBits) == 0; }

constexpr bool hasByte(std::uint64_t word, unsigned char byte)
{
    const std::uint64_t x = word ^ everyByte(byte);
    return ((x - everyByte(1)) & ~x & highBits) != 0;
}

} // namespace ByteWords
