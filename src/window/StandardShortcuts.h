#pragma once

class CommandActions;

// The desktop's standard keys for the file, print, find and go-to-line
// commands, shown beside their menu captions. Undo, redo and the clipboard
// keys stay with the editor.
namespace StandardShortcuts {
void apply(const CommandActions &actions);
}
