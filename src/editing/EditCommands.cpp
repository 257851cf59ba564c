/*
 * Binds ten editing and view commands to the editor, and recomputes which actions are enabled
 * whenever the editor's modified flag, caret or text changes, or the clipboard changes. The
 * enabled states come from CommandStates::enabled, fed with the editor's state plus two things
 * this object tracks itself: the history command last chosen and whether the clipboard holds text.
 * The constructor reads the clipboard once, so the states are right before any signal arrives.
 */
#include "editing/EditCommands.h"

#include "editor/Edit.h"
#include "window/CommandIds.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

using CommandStates::LastHistoryCommand;

EditCommands::EditCommands(Edit &editor, CommandActions &actions, QObject *parent)
    : QObject(parent), m_editor(&editor), m_actions(actions)
{
    actions.bind(CommandId::Undo, this, &EditCommands::undo);
    actions.bind(CommandId::Redo, this, &EditCommands::redo);
    actions.bind(CommandId::Cut, this, &EditCommands::cut);
    actions.bind(CommandId::Copy, this, &EditCommands::copy);
    actions.bind(CommandId::Paste, this, &EditCommands::paste);
    actions.bind(CommandId::Delete, this, &EditCommands::deleteSelection);
    actions.bind(CommandId::ClearAll, this, &EditCommands::clearAll);
    actions.bind(CommandId::SelectAll, this, &EditCommands::selectAll);
    actions.bind(CommandId::ReadOnly, this, &EditCommands::toggleReadOnly);
    actions.bind(CommandId::WordWrap, this, &EditCommands::toggleWordWrap);

    Edit *edit = &editor;
    connect(edit, &Edit::documentModifiedChanged, this, &EditCommands::updateCommandStates);
    connect(edit, &Edit::caretMoved, this, &EditCommands::updateCommandStates);
    connect(edit, &Edit::textChanged, this, &EditCommands::updateCommandStates);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &EditCommands::readClipboard);
    readClipboard();
}

void EditCommands::undo()
{
    // A read-only editor keeps its text; the redo commands are offered all the same.
    if (!m_editor->isReadOnly())
        m_editor->undo();
    // Recorded even while read-only, so after Undo the Redo command is offered anyway.
    m_lastHistoryCommand = LastHistoryCommand::Undo;
    updateCommandStates();
}

void EditCommands::redo()
{
    if (!m_editor->isReadOnly())
        m_editor->redo();
    m_lastHistoryCommand = LastHistoryCommand::Redo;
    updateCommandStates();
}

void EditCommands::cut()
{
    if (!m_editor->isReadOnly())
        m_editor->cut();
}

void EditCommands::copy()
{
    m_editor->copy();
}

void EditCommands::paste()
{
    if (!m_editor->isReadOnly())
        m_editor->paste();
}

void EditCommands::deleteSelection()
{
    Edit *edit = m_editor;
    // Does nothing when the editor is read-only or nothing is selected.
    if (!edit->isReadOnly() && edit->hasSelectedText())
        edit->deleteSelection();
}

// Empties the document for good, even while read-only: no undo, no redo, no
// bookmarks, not modified. The document keeps its name.
void EditCommands::clearAll()
{
    Edit *edit = m_editor;
    edit->setWholeText(QString());
    edit->markerDeleteAll();
    // Needed because setWholeText ends by restoring the forced-modified flag from before the
    // replacement.
    edit->markSaved();
}

void EditCommands::selectAll()
{
    m_editor->selectAll();
}

void EditCommands::toggleReadOnly()
{
    // The action has flipped its own check mark; its popup twin follows it.
    m_editor->setReadOnly(m_actions.action(CommandId::ReadOnly)->isChecked());
}

// Checked takes the horizontal scroll bar away; lines are never wrapped either way.
void EditCommands::toggleWordWrap()
{
    // The value is inverted: a checked action hides the horizontal scroll bar.
    const bool horizontal = !m_actions.action(CommandId::WordWrap)->isChecked();
    m_editor->setHorizontalScrollBarShown(horizontal);
}

void EditCommands::readClipboard()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // A null mime data pointer counts as no text, which disables Paste.
    m_clipboardHasText = data && data->hasText();
    updateCommandStates();
}

void EditCommands::updateCommandStates()
{
    const Edit *edit = m_editor;
    // Recomputed in full on every signal; for example, a selection with an empty clipboard enables
    // Cut, Copy and Delete but not Paste.
    const CommandStates::Enabled states = CommandStates::enabled({
        .modified = edit->isDocumentModified(),
        .lastHistoryCommand = m_lastHistoryCommand,
        .hasSelection = edit->hasSelectedText(),
        .clipboardHasText = m_clipboardHasText,
        .textEmpty = edit->length() == 0,
    });
    // Toolbar buttons and popup items follow their menu twins.
    enable({CommandId::Undo}, states.undo);
    enable({CommandId::Redo}, states.redo);
    enable({CommandId::Cut, CommandId::Copy}, states.cutCopy);
    enable({CommandId::Delete}, states.remove);
    enable({CommandId::Paste}, states.paste);
    enable({CommandId::ClearAll, CommandId::SelectAll}, states.clearAndSelectAll);
}

void EditCommands::enable(std::initializer_list<const char *> names, bool enabled) const
{
    for (const char *name : names)
        m_actions.action(name)->setEnabled(enabled);
}
