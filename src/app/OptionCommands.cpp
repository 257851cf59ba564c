#include "app/OptionCommands.h"

#include "editor/TMain.h"

OptionCommands::OptionCommands(TMain &main) : QObject(&main), m_main(main)
{
    main.bind("wml3", this, &OptionCommands::wml3Click);
}

void OptionCommands::wml3Click()
{
}
