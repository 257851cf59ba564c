#pragma once

class QsciScintilla;

// Where the program's own insertions go, so that they land where typing would.
namespace InsertionPoint {

// Removes the selected text, every row of a column block included, and leaves
// the caret alone where the selection began: a block's top-left corner,
// whichever way it was drawn. A caret past the end of its line is reached by
// filling spaces up to it, as typing does. Call inside the insertion's undo group.
void clearSelection(QsciScintilla &sci);

} // namespace InsertionPoint
