/*
 * Holds the fixed table of entity references and characters behind the symbols palette and hands
 * it out as a read-only span.
 */
#include "markup/core/SpecialSymbols.h"

#include <array>

namespace SpecialSymbols {

namespace {

// The order here is the button order, six per row, so element 6 starts the second row. The size
// must stay 24 for four full rows. Fewer initializers would leave trailing entries with null
// references.
constexpr std::array<Symbol, 24> symbols{{
    {"&iexcl;", u'\u00A1'},  {"&cent;", u'\u00A2'},   {"&pound;", u'\u00A3'},  {"&sect;", u'\u00A7'},
    {"&not;", u'\u00AC'},    {"&#8249;", u'\u2039'},  {"&copy;", u'\u00A9'},   {"&laquo;", u'\u00AB'},
    {"&raquo;", u'\u00BB'},  {"&reg;", u'\u00AE'},    {"&#402;", u'\u0192'},   {"&#8250;", u'\u203A'},
    {"&plusmn;", u'\u00B1'}, {"&Oslash;", u'\u00D8'}, {"&aelig;", u'\u00E6'},  {"&divide;", u'\u00F7'},
    {"&#710;", u'\u02C6'},   {"&yen;", u'\u00A5'},    {"&#8224;", u'\u2020'},  {"&#8225;", u'\u2021'},
    {"&#8226;", u'\u2022'},  {"&#8482;", u'\u2122'},  {"&#732;", u'\u02DC'},   {"&#339;", u'\u0153'},
}};

} // namespace

// The span views the static array, so it stays valid for the whole program.
std::span<const Symbol> all()
{
    return symbols;
}

} // namespace SpecialSymbols
