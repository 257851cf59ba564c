#include "editor/EditCommands.h"

#include "editor/TMain.h"

EditCommands::EditCommands(TMain &main) : QObject(&main), m_main(main)
{
    main.bind("N8", this, &EditCommands::N8Click);
    main.bind("N14", this, &EditCommands::N14Click);
    main.bind("N15", this, &EditCommands::N15Click);
    main.bind("N17", this, &EditCommands::N17Click);
    main.bind("N18", this, &EditCommands::N18Click);
    main.bind("N19", this, &EditCommands::N19Click);
    main.bind("N22", this, &EditCommands::N22Click);
    main.bind("N23", this, &EditCommands::N23Click);
    main.bind("N25", this, &EditCommands::N25Click);
    main.bind("N26", this, &EditCommands::N26Click);
    main.bind("N98", this, &EditCommands::N98Click);
    main.bind("N30", this, &EditCommands::N30Click);
    main.bind("N31", this, &EditCommands::N31Click);
    main.bind("N36", this, &EditCommands::N36Click);
    main.bind("WML1", this, &EditCommands::WML1Click);
    main.bind("N38", this, &EditCommands::N38Click);
    main.bind("N91", this, &EditCommands::N91Click);
}

void EditCommands::N8Click()
{
}

void EditCommands::N14Click()
{
}

void EditCommands::N15Click()
{
}

void EditCommands::N17Click()
{
}

void EditCommands::N18Click()
{
}

void EditCommands::N19Click()
{
}

void EditCommands::N22Click()
{
}

void EditCommands::N23Click()
{
}

void EditCommands::N25Click()
{
}

void EditCommands::N26Click()
{
}

void EditCommands::N98Click()
{
}

void EditCommands::N30Click()
{
}

void EditCommands::N31Click()
{
}

void EditCommands::N36Click()
{
}

void EditCommands::WML1Click()
{
}

void EditCommands::N38Click()
{
}

void EditCommands::N91Click()
{
}
