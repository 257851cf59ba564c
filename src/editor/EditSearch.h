#pragma once

#include "text/core/TextSearch.h"

#include <QString>

class Edit;

// Find and replace on the editor's own text. Searches go on from the
// selection: forward from its end, or upward from its start.
namespace EditSearch {

struct Query {
    QString pattern;
    TextSearch::Options options;
    bool upward = false;
};

// Selects the next occurrence, shown with the caret at its end; false when
// there is none, and then the selection stays.
bool findNext(Edit &edit, const Query &query);
// Replaces the selection when it is an occurrence, as one undo step, then
// selects the next occurrence; without one it only finds the next.
bool replaceAndFindNext(Edit &edit, const Query &query, const QString &replacement);
// Replaces every occurrence from the beginning of the text as one undo step,
// leaving the caret after the last one; the number replaced.
qsizetype replaceAll(Edit &edit, const Query &query, const QString &replacement);

} // namespace EditSearch
