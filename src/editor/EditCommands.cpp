/*
 * Connects sixteen command names to this object's slots through the workbench's bind, one slot per
 * name, in the constructor. The object is parented to the workbench's window, so Qt destroys it
 * along with that window.
 */
#include "editor/EditCommands.h"

// The bindings are made here, so they are in place as soon as the object exists.
EditCommands::EditCommands(const Workbench &workbench) : QObject(workbench.window), m_wb(workbench)
{
    workbench.bind("N14", this, &EditCommands::undo);
    workbench.bind("N15", this, &EditCommands::redo);
    workbench.bind("N17", this, &EditCommands::cut);
    workbench.bind("N18", this, &EditCommands::copy);
    workbench.bind("N19", this, &EditCommands::paste);
    workbench.bind("N22", this, &EditCommands::clearAll);
    workbench.bind("N23", this, &EditCommands::selectAll);
    workbench.bind("N25", this, &EditCommands::toggleReadOnly);
    workbench.bind("N26", this, &EditCommands::toggleWordWrap);
    workbench.bind("N98", this, &EditCommands::goToLine);
    workbench.bind("N30", this, &EditCommands::find);
    workbench.bind("N31", this, &EditCommands::replace);
    workbench.bind("N36", this, &EditCommands::toggleGeneralToolbar);
    workbench.bind("WML1", this, &EditCommands::toggleWmlToolbar);
    workbench.bind("N38", this, &EditCommands::toggleStatusBar);
    workbench.bind("N91", this, &EditCommands::chooseFont);
}

void EditCommands::undo() {}
void EditCommands::redo() {}
void EditCommands::cut() {}
void EditCommands::copy() {}
void EditCommands::paste() {}
void EditCommands::clearAll() {}
void EditCommands::selectAll() {}
void EditCommands::toggleReadOnly() {}
void EditCommands::toggleWordWrap() {}
void EditCommands::goToLine() {}
void EditCommands::find() {}
void EditCommands::replace() {}
void EditCommands::toggleGeneralToolbar() {}
void EditCommands::toggleWmlToolbar() {}
void EditCommands::toggleStatusBar() {}
void EditCommands::chooseFont() {}
