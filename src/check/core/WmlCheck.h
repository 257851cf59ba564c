#pragma once

#include "check/core/DeckSize.h"
#include "wml/core/WmlProblem.h"

#include <QByteArrayView>

// The WML 1.2 check of a deck: its problems, in text order, with lines and
// columns, and its size on the phone.
namespace WmlCheck {

struct Options {
    qsizetype maxDeckBytes = DeckSize::defaultLimit;
    bool compile = true;
};

struct Report {
    QList<Problem> problems;
    qsizetype deckBytes = -1;  // -1 when the deck was not compiled
    bool stringTable = false;  // compiled with a string table (small decks)
    qsizetype errors() const;
    qsizetype warnings() const;
};

// "Размер колоды после компиляции: N байт", for a compiled deck.
QString sizeNote(const Report &report);

// The markup's problems in UTF-8 editor text.
QList<Problem> checkMarkup(QByteArrayView utf8);
// The markup's problems and, for a deck without syntax errors, its compiled size.
Report check(QByteArrayView utf8, const Options &options = {});

} // namespace WmlCheck
