#include "app/OptionCommands.h"

OptionCommands::OptionCommands(const Workbench &workbench) : QObject(workbench.window), m_wb(workbench)
{
    workbench.bind("wml3", this, &OptionCommands::toggleAssociation);
}

void OptionCommands::toggleAssociation() {}
