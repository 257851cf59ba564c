#pragma once

#include <QString>

// Where an address in a deck leads: a card of the same deck, another deck
// file on disk, or the network the phone does not have.
namespace phone {

struct Address {
    enum class Kind { SameDeck, File, Network, Unresolved };
    Kind kind = Kind::Unresolved;
    QString path;      // File: the deck's file
    QString url;       // Network: the absolute address, without the fragment
    QString fragment;  // the card's name after "#", empty for the first card
    QString query;     // File: what follows "?", null without one
};

// `href` (variables already substituted) read against the deck at `deckPath`
// (empty for a deck never saved: then only absolute addresses resolve).
Address resolveAddress(const QString &deckPath, const QString &href);

// Whether the file is a program a server runs (.php, .asp, .jsp, .cgi, .pl, ...),
// not a deck; a WMLScript file (.wmls) is neither.
bool isServerScript(const QString &path);
bool isWmlScript(const QString &path);

// Whether two paths name one file (false when either is empty).
bool samePath(const QString &a, const QString &b);

} // namespace phone
