#pragma once

#include "wml/core/ProblemList.h"

#include <QString>

#include <string_view>
#include <utility>
#include <vector>

// Links from a deck to other local files: a relative href or src is looked
// for in the deck's folder, and "#card" in the deck it names. Addresses with
// a scheme (http:, wtai:) or from the server's root are not ours to check.
namespace DeckLinks {

using Addresses = std::vector<std::pair<std::string_view, qsizetype>>;  // value and its offset

void check(const Addresses &addresses, const QString &folder, ProblemList &problems);

// The card ids of a deck's text.
std::vector<QString> cardIds(std::string_view text);

} // namespace DeckLinks
