/*
 * Declares a QObject with one public method per command, each taking no arguments; it holds its
 * own Workbench by value, copied from the one given to the constructor.
 */
#pragma once

#include "editor/Workbench.h"

#include <QObject>

// Editing, view, find and go-to-line commands of the main window.
class EditCommands : public QObject
{
    Q_OBJECT

public:
    explicit EditCommands(const Workbench &workbench);

    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void clearAll();
    void selectAll();
    void toggleReadOnly();
    void toggleWordWrap();
    void goToLine();
    void find();
    void replace();
    void toggleGeneralToolbar();
    void toggleWmlToolbar();
    void toggleStatusBar();
    void chooseFont();

private:
    Workbench m_wb;
};
