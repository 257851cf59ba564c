#pragma once

class Edit;

// The editor's accessible interface, in place of QScintilla's: QScintilla
// counts the characters from the start of the text on every caret move and
// every edit, which makes a long document slow to work in while a screen
// reader listens. Ours answers offsets (UTF-16 units, as Qt counts them)
// through the editor's line character index, and reports the edits and
// caret moves that the editor holds back from QScintilla, each with its
// changed range.
namespace EditAccessibility {

// Installs the interface factory (once) and reports the editor's edits and
// caret moves to assistive technology while one listens.
void attach(Edit *edit);

} // namespace EditAccessibility
