#pragma once

// The editor's accessible interface. QScintilla's own interface counts the
// characters from the start of the text up to the caret on every caret move,
// which makes a long document slow to work in. While no assistive technology
// listens, the editor gets a plain widget interface instead; once one starts
// listening, QScintilla's full text interface takes over.
namespace EditAccessibility {

// Installs the interface factory, once.
void install();

} // namespace EditAccessibility
