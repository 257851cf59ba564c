#pragma once

#include "phone/core/CardFields.h"
#include "phone/core/PhoneScreen.h"

#include <vector>

namespace phone {

// A card drawn, with the elements behind what the user can act on.
struct CardView {
    Screen screen;
    std::vector<int> focusNodes;  // per focusable: its a, anchor, input or select
    std::vector<int> keyNodes;    // per soft key: its do
    bool cut = false;             // the card had more than kLargestScreen to show
};

// Draws card number `card` of the deck with the template's keys merged in.
// Inputs and selects initialise their variables as the phone does on entry.
// What the card shows stops at kLargestScreen, and is cut there.
CardView drawCard(const Deck &deck, int card, Variables &variables, Picks &picks);

// The link or field whose accesskey is `key`, or -1.
int accessKeyFocusable(const Screen &screen, QChar key);

// The label a phone gives a key of that type when the do has none.
QString defaultKeyLabel(const QString &type);

} // namespace phone
