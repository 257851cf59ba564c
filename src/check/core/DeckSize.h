#pragma once

#include <QByteArrayView>
#include <QString>

// The size of a deck as a phone receives it: compiled to WBXML by libwbxml2.
namespace DeckSize {

// The limit of early phones.
inline constexpr qsizetype defaultLimit = 1400;

struct Result {
    bool ok = false;
    qsizetype bytes = 0;
    bool shared = false;  // with a string table, as gateways compile; larger decks go without
    QString error;  // why it could not be compiled
};

// Compiles UTF-8 editor text. The XML declaration's encoding, if any, is
// taken as UTF-8, which is what the text is by then. Decks far beyond what a
// phone takes are not compiled (`error` says so).
Result compile(QByteArrayView utf8);

} // namespace DeckSize
