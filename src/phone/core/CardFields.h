#pragma once

#include "phone/core/Deck.h"
#include "phone/core/Variables.h"

#include <QList>

#include <vector>

// The card's inputs and selects and the variables behind them.
namespace phone {

// The chosen options of the card's selects, by the select's node; kept while
// the card is shown, so a select without a variable remembers its choice.
using Picks = QHash<int, QList<int>>;

// The option elements of a select, its option groups opened, in order.
std::vector<int> selectOptions(const Deck &deck, int select);
// An option's words (its title when it has none), at most `limit` characters.
QString optionText(const Deck &deck, int option, const Variables &variables, qsizetype limit = kLongestValue);

// The chosen options (indexes from 0): the remembered ones, else from iname,
// ivalue, name and value in that order, else the first of a single select.
// The choice is remembered and written to the select's variables.
QList<int> chosenOptions(const Deck &deck, int select, Variables &variables, Picks &picks);
// Remembers a choice and writes it to name (the values, ";" between) and
// iname (the indexes from 1).
void storeChoice(const Deck &deck, int select, QList<int> chosen, Variables &variables, Picks &picks);

// The input's value, after setting its variable from `value` when it holds
// nothing the format accepts.
QString inputValue(const Deck &deck, int input, Variables &variables);

} // namespace phone
