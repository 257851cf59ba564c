#pragma once

#include "phone/core/PhoneScreen.h"

// The screens that are not cards: a problem in a deck, and a request that
// would go to the network.
namespace phone {

// `line` 0 when the problem has no place in a deck; `file` empty for the
// deck being edited.
Screen problemScreen(const QString &message, int line, const QString &file = {});
// Shows at most kLargestScreen characters of the request.
Screen noNetworkScreen(const Request &request);
// The same for a request to a local address that is not a deck (a server's
// program, a query, a missing file): `why` heads it.
Screen requestScreen(const Request &request, const QString &title, const QString &why);
// A WMLScript file called: the phone has no interpreter; `call` is the function with its arguments.
Screen wmlScriptScreen(const QString &file, const QString &call);
// A deck larger than a phone takes (`file` empty for the deck being edited).
Screen tooLargeScreen(qsizetype bytes, const QString &file);
// A deck without a single card.
Screen emptyScreen();

// Adds the back key that leaves such a screen for the card under it.
void addBackKey(Screen &screen);

} // namespace phone
