/*
 * Runs find and replace over the editor's whole UTF-8 buffer, seen through a view rather than a
 * copy. Each call builds a Searcher from the pattern's UTF-8. Matches come back as byte positions
 * and are selected and scrolled to directly with Scintilla messages.
 */
#include "editor/EditSearch.h"

#include "editor/Edit.h"

using TextSearch::Match;
using TextSearch::Searcher;

namespace EditSearch {

namespace {

// Searches from the selection's end, or upward from `from`.
bool selectNextFrom(Edit &edit, const Searcher &searcher, bool upward, qsizetype from)
{
    const QByteArrayView text = edit.utf8View();
    const Match match = upward ? searcher.previous(text, from) : searcher.next(text, from);
    if (!match.found())
        return false;
    // The anchor goes at the match start and the caret at its end.
    edit.SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(match.start),
                       static_cast<long>(match.end));
    edit.SendScintilla(QsciScintillaBase::SCI_SCROLLRANGE, static_cast<unsigned long>(match.start),
                       static_cast<long>(match.end));
    return true;
}

qsizetype selectionStart(const Edit &edit)
{
    return static_cast<qsizetype>(edit.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART));
}

qsizetype selectionEnd(const Edit &edit)
{
    return static_cast<qsizetype>(edit.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND));
}

} // namespace

bool findNext(Edit &edit, const Query &query)
{
    const Searcher searcher(query.pattern.toUtf8(), query.options);
    // Going upward starts at the selection's start, so a selected occurrence is not found again.
    return selectNextFrom(edit, searcher, query.upward, query.upward ? selectionStart(edit) : selectionEnd(edit));
}

bool replaceAndFindNext(Edit &edit, const Query &query, const QString &replacement)
{
    const Searcher searcher(query.pattern.toUtf8(), query.options);
    const qsizetype start = selectionStart(edit);
    qsizetype end = selectionEnd(edit);
    // A replacement happens only when a match beginning at the selection's start ends exactly at
    // its end. An empty selection, where start equals end, never qualifies.
    if (start < end && searcher.matchAt(edit.utf8View(), start) == end) {
        const QByteArray utf8 = replacement.toUtf8();
        edit.replaceRange(start, end, utf8);
        // The next search never looks inside the text just written.
        end = start + utf8.size();
    }
    // Upward, the search starts before the replaced text, from its start.
    return selectNextFrom(edit, searcher, query.upward, query.upward ? start : end);
}

qsizetype replaceAll(Edit &edit, const Query &query, const QString &replacement)
{
    const TextSearch::Replacement r =
        TextSearch::replaceAll(edit.utf8View(), query.pattern.toUtf8(), replacement.toUtf8(), query.options);
    // With no match, neither the text nor the selection is touched.
    if (r.count == 0)
        return 0;
    // The caret ends at r.caret, just after the last replacement.
    edit.replaceRange(r.start, r.end, r.text);
    return r.count;
}

} // namespace EditSearch
