#pragma once

#include <QString>

class Edit;

// Puts `snippet` in place of the selection (or at the caret) as one undo step,
// even while the editor is read-only. Afterwards nothing is selected, the caret
// stands after the snippet, the document counts as modified and the editor has
// raised its change event.
void InsertAtCaret(Edit &edit, const QString &snippet);

// Puts the caret, with nothing selected, at `column` characters after the
// start of `line` (counted from 0), a line break counting two characters.
void PlaceCaret(Edit &edit, int column, int line);
