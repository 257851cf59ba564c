/*
 * Connects seven command names on the main window to this object's handlers through TMain::bind.
 */
#include "editor/DocumentCommands.h"

#include "editor/TMain.h"

// Parented to the main window, so Qt deletes this object along with the window.
DocumentCommands::DocumentCommands(TMain &main) : QObject(&main), m_main(main)
{
    main.bind("N2", this, &DocumentCommands::N2Click);
    main.bind("N4", this, &DocumentCommands::N4Click);
    main.bind("N5", this, &DocumentCommands::N5Click);
    main.bind("N6", this, &DocumentCommands::N6Click);
    main.bind("N12", this, &DocumentCommands::N12Click);
    main.bind("UTF81", this, &DocumentCommands::UTF81Click);
    main.bind("ANSI1", this, &DocumentCommands::ANSI1Click);
}

void DocumentCommands::N2Click()
{
}

void DocumentCommands::N4Click()
{
}

void DocumentCommands::N5Click()
{
}

void DocumentCommands::N6Click()
{
}

void DocumentCommands::N12Click()
{
}

void DocumentCommands::UTF81Click()
{
}

void DocumentCommands::ANSI1Click()
{
}

void DocumentCommands::FormShow()
{
}
bool DocumentCommands::FormClose()
{
    return true;
}

void DocumentCommands::dragEnter(QDragEnterEvent *event)
{
    Q_UNUSED(event);
}

void DocumentCommands::drop(QDropEvent *event)
{
    Q_UNUSED(event);
}
