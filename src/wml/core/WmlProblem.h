#pragma once

#include <QList>
#include <QString>

#include <string_view>

// What the WML check finds: each problem with its place in the editor text.
enum class Severity { Error, Warning };

enum class ProblemKind {
    Syntax,            // not well-formed XML
    DocType,           // no WML 1.2 document type, or another one
    Misplaced,         // an element or text where its parent's content does not allow it
    UnknownElement,
    UnknownAttribute,
    MissingAttribute,  // a required attribute is absent
    BadValue,          // outside its enumeration, not a number, not a name
    DuplicateId,
    MissingCard,       // "#name" names no card of the deck (or, a warning, of the deck linked to)
    UnknownEntity,
    BadVariable,       // a malformed variable reference
    SecondEvent,       // a second timer, or a second handler of one event
    LooseDollar,       // warning: a "$" that starts no variable reference
    NoWayBack,         // warning: a card with neither a prev task nor a link
    DeckTooLarge,      // warning: compiled deck above the limit
    DeckNotCompiled,   // warning: the deck could not be compiled
    TooManyProblems,   // the check stopped reporting
    Encoding,          // bytes the declared encoding does not allow, or a declaration the saving contradicts
    MissingFile,       // warning: a link names a local file that is not there
};

struct Problem {
    Severity severity = Severity::Error;
    ProblemKind kind = ProblemKind::Syntax;
    qsizetype offset = 0;  // in bytes of the UTF-8 editor text
    qsizetype length = 0;  // in bytes, at least 1 where the text has room
    int line = 0;          // 1-based
    int column = 0;        // 1-based, in characters as the editor counts them (UTF-16 units)
    QString message;
};

// A stable English name of a kind, for the machine-readable output.
std::string_view problemKindName(ProblemKind kind);
QString severityName(Severity severity);
