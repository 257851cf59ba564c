/*
 * Gives each problem kind and severity a fixed English name for machine-readable output.
 */
#include "wml/core/WmlProblem.h"

std::string_view problemKindName(ProblemKind kind)
{
    // Every enumerator has its own case; the fallback after the switch is reached only for a value
    // outside the enumeration.
    switch (kind) {
    case ProblemKind::Syntax: return "syntax";
    case ProblemKind::DocType: return "doctype";
    case ProblemKind::Misplaced: return "misplaced";
    case ProblemKind::UnknownElement: return "unknown-element";
    case ProblemKind::UnknownAttribute: return "unknown-attribute";
    case ProblemKind::MissingAttribute: return "missing-attribute";
    case ProblemKind::BadValue: return "bad-value";
    case ProblemKind::DuplicateId: return "duplicate-id";
    case ProblemKind::MissingCard: return "missing-card";
    case ProblemKind::UnknownEntity: return "unknown-entity";
    case ProblemKind::BadVariable: return "bad-variable";
    case ProblemKind::SecondEvent: return "second-event";
    case ProblemKind::LooseDollar: return "loose-dollar";
    case ProblemKind::NoWayBack: return "no-way-back";
    case ProblemKind::DeckTooLarge: return "deck-too-large";
    case ProblemKind::DeckNotCompiled: return "deck-not-compiled";
    case ProblemKind::TooManyProblems: return "too-many-problems";
    case ProblemKind::Encoding: return "encoding";
    case ProblemKind::MissingFile: return "missing-file";
    }
    return "unknown";
}

QString severityName(Severity severity)
{
    // Any severity other than Error is named "warning".
    return severity == Severity::Error ? QStringLiteral("error") : QStringLiteral("warning");
}
