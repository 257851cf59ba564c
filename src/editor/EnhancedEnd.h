#pragma once

class QKeyEvent;
class QsciScintilla;

namespace EnhancedEnd {

// End (with Shift, extending the selection) stops first after the last
// non-blank character of the line, then at the line's end. Returns whether
// it handled the key; other keys, and lines without trailing blanks, are left
// to the editor.
bool handle(QsciScintilla &sci, const QKeyEvent &event);

} // namespace EnhancedEnd
