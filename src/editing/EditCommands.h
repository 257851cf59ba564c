#pragma once

#include "editing/core/CommandStates.h"
#include "window/CommandActions.h"

class Edit;

#include <QObject>

// Undo, redo, the clipboard, delete, clear all, select all, read-only and the
// horizontal scroll bar switch; and which of them are offered. The offered
// states follow the editor's and the clipboard's own change signals, so
// nothing runs while nothing changes.
class EditCommands : public QObject
{
    Q_OBJECT

public:
    EditCommands(Edit &editor, CommandActions &actions, QObject *parent);

    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void deleteSelection();
    void clearAll();
    void selectAll();
    void toggleReadOnly();
    void toggleWordWrap();

private:
    void readClipboard();
    void updateCommandStates();
    void enable(std::initializer_list<const char *> names, bool enabled) const;

    Edit *m_editor;
    CommandActions &m_actions;
    // Which history command was last chosen from a menu or a button.
    CommandStates::LastHistoryCommand m_lastHistoryCommand = CommandStates::LastHistoryCommand::None;
    bool m_clipboardHasText = false;
};
