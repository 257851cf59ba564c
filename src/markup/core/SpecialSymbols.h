#pragma once

#include <span>

// The characters of the symbols palette, in button order (four rows of six).
namespace SpecialSymbols {

struct Symbol {
    const char *reference;  // what the button writes, e.g. "&copy;" or "&#8482;"
    char16_t character;     // what the button shows
};

std::span<const Symbol> all();

} // namespace SpecialSymbols
