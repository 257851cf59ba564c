#include "tools/ToolCommands.h"

ToolCommands::ToolCommands(const Workbench &workbench) : QObject(workbench.window), m_wb(workbench)
{
    workbench.bind("N10", this, &ToolCommands::showFileInfo);
    workbench.bind("N28", this, &ToolCommands::checkCode);
    workbench.bind("Wap1", this, &ToolCommands::showPreview);
    workbench.bind("WML2", this, &ToolCommands::openWmlHelp);
    workbench.bind("N94", this, &ToolCommands::openHomePage);
    workbench.bind("N74", this, &ToolCommands::showAbout);
}

void ToolCommands::showFileInfo() {}
void ToolCommands::checkCode() {}
void ToolCommands::showPreview() {}
void ToolCommands::openWmlHelp() {}
void ToolCommands::openHomePage() {}
void ToolCommands::showAbout() {}
