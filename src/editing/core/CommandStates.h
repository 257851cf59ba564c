#pragma once

// Which editing commands are offered, from the editor's state. Undo follows
// the modified flag and redo the last history command used from a menu or
// button, not the editor's history; read-only plays no part.
namespace CommandStates {

// The history command last chosen from a menu or a toolbar button.
enum class LastHistoryCommand { None, Undo, Redo };

struct EditorState {
    bool modified = false;
    LastHistoryCommand lastHistoryCommand = LastHistoryCommand::None;
    bool hasSelection = false;
    bool clipboardHasText = false;
    bool textEmpty = false;
};

struct Enabled {
    bool undo = true;
    bool redo = true;
    bool cutCopy = true;
    bool remove = true;  // "Удалить"
    bool paste = true;
    bool clearAndSelectAll = true;

    bool operator==(const Enabled &) const = default;
};

Enabled enabled(const EditorState &state);

} // namespace CommandStates
