/*
 * Maps the editor's state to the offered commands field by field; for example, a modified,
 * non-empty text whose last history command was Undo, with no selection and an empty clipboard,
 * enables Undo, Redo, Clear All and Select All only.
 */
#include "editing/core/CommandStates.h"

namespace CommandStates {

Enabled enabled(const EditorState &state)
{
    return {
        .undo = state.modified,
        .redo = state.lastHistoryCommand == LastHistoryCommand::Undo,
        .cutCopy = state.hasSelection,
        .remove = state.hasSelection,
        .paste = state.clipboardHasText,
        .clearAndSelectAll = !state.textEmpty,
    };
}

} // namespace CommandStates
