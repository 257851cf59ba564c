#include "markup/Insertion.h"

#include "editor/Edit.h"

void InsertAtCaret(Edit &edit, const QString &snippet)
{
    edit.replaceSelection(snippet);
}

void PlaceCaret(Edit &edit, int column, int line)
{
    const int lineStart = edit.indexFromPosition(edit.positionFromLineIndex(line, 0));
    edit.setCaretIndex(lineStart + column);
}
