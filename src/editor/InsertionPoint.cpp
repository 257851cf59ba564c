#include "editor/InsertionPoint.h"

#include <Qsci/qsciscintilla.h>

#include <QByteArray>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A place in the text: a byte position and the columns of virtual space beyond it.
using Place = std::pair<long, long>;

struct Row {
    Place start;
    long end;
};

Row selectionRow(QsciScintilla &sci, int index)
{
    const Place anchor{sci.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONNANCHOR, index),
                       sci.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONNANCHORVIRTUALSPACE, index)};
    const Place caret{sci.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONNCARET, index),
                      sci.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONNCARETVIRTUALSPACE, index)};
    return {std::min(anchor, caret), std::max(anchor.first, caret.first)};
}

} // namespace

void InsertionPoint::clearSelection(QsciScintilla &sci)
{
    // A column block is one selection per row.
    const int count = static_cast<int>(sci.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS));
    std::vector<Row> rows;
    for (int index = 0; index < count; ++index)
        rows.push_back(selectionRow(sci, index));
    std::sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.start > b.start; });
    // The last rows first, so the positions of the earlier ones stay valid.
    for (const Row &row : rows)
        if (row.end > row.start.first)
            sci.SendScintilla(QsciScintillaBase::SCI_DELETERANGE, row.start.first, row.end - row.start.first);

    auto [position, virtualSpace] = rows.back().start;
    if (virtualSpace > 0) {
        const QByteArray spaces(virtualSpace, ' ');
        sci.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, position, spaces.constData());
        position += virtualSpace;
    }
    sci.SendScintilla(QsciScintillaBase::SCI_SETEMPTYSELECTION, position);
}
