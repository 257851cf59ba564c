#pragma once

#include "window/Workbench.h"

#include <QObject>

// The view switches for the two toolbars and the status bar, and the editor font.
class ViewCommands : public QObject
{
    Q_OBJECT

public:
    explicit ViewCommands(const Workbench &workbench);

    void toggleGeneralToolbar();
    void toggleWmlToolbar();
    void toggleStatusBar();
    // The font dialog, starting from the editor's font; only confirming changes it.
    void chooseFont();

private:
    Workbench m_wb;
};
