#include "tools/ToolCommands.h"

#include "editor/TMain.h"

ToolCommands::ToolCommands(TMain &main) : QObject(&main), m_main(main)
{
    main.bind("N10", this, &ToolCommands::N10Click);
    main.bind("N28", this, &ToolCommands::N28Click);
    main.bind("Wap1", this, &ToolCommands::Wap1Click);
    main.bind("WML2", this, &ToolCommands::WML2Click);
    main.bind("N94", this, &ToolCommands::N94Click);
    main.bind("N74", this, &ToolCommands::N74Click);
}

void ToolCommands::N10Click()
{
}

void ToolCommands::N28Click()
{
}

void ToolCommands::Wap1Click()
{
}

void ToolCommands::WML2Click()
{
}

void ToolCommands::N94Click()
{
}

void ToolCommands::N74Click()
{
}
