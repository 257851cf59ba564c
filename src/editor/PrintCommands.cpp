/*
 * Binds the workbench action "N8" to printDocument and parents the object to the workbench's
 * window.
 */
#include "editor/PrintCommands.h"

PrintCommands::PrintCommands(const Workbench &workbench) : QObject(workbench.window), m_wb(workbench)
{
    workbench.bind("N8", this, &PrintCommands::printDocument);
}

void PrintCommands::printDocument() {}
