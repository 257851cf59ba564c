#pragma once

#include "check/core/DeckSize.h"
#include "text/core/TextEncoding.h"
#include "wml/core/WmlProblem.h"
#include "wml/core/WmlSchema.h"

#include <QByteArrayView>

#include <optional>

// The WML check of a deck by the rules of the version it declares: its
// problems, in text order, with lines and columns, and its size on the phone.
namespace WmlCheck {

struct Options {
    qsizetype maxDeckBytes = DeckSize::defaultLimit;
    bool compile = true;
    // The deck's folder, where links to other local files are looked for;
    // empty for an unsaved document, whose links are not checked.
    QString folder = {};
    // The editor: the encoding the document will be saved in, held against its declaration.
    std::optional<TextEncoding> saveEncoding = {};
    // A file: its bytes as they are on disk, held against the declared encoding;
    // the text checked is these bytes as the editor reads them.
    std::optional<QByteArray> fileBytes = {};
};

struct Report {
    QList<Problem> problems;
    WmlSchema::Version rules = WmlSchema::Version::Wml12;  // the version the deck was held against
    qsizetype deckBytes = -1;  // -1 when the deck was not compiled
    bool stringTable = false;  // compiled with a string table (small decks)
    qsizetype errors() const;
    qsizetype warnings() const;
};

// "Размер колоды после компиляции: N байт", for a compiled deck.
QString sizeNote(const Report &report);
// "Правила WML 1.1".
QString rulesNote(const Report &report);

// The markup's problems in UTF-8 editor text.
QList<Problem> checkMarkup(QByteArrayView utf8);
// The markup's problems and, for a deck without syntax errors, its compiled size.
Report check(QByteArrayView utf8, const Options &options = {});

} // namespace WmlCheck
