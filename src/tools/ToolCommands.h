#pragma once

#include "editor/Workbench.h"

#include <QObject>

// Code check, preview, file information, help and About.
class ToolCommands : public QObject
{
    Q_OBJECT

public:
    explicit ToolCommands(const Workbench &workbench);

    void showFileInfo();
    void checkCode();
    void showPreview();
    void openWmlHelp();
    void openHomePage();
    void showAbout();

private:
    Workbench m_wb;
};
