#pragma once

#include "editor/Workbench.h"

#include <QObject>

class DocumentState;

// Code check, preview, file information, help and About.
class ToolCommands : public QObject
{
    Q_OBJECT

public:
    ToolCommands(const Workbench &workbench, const DocumentState &document);

    void showFileInfo();
    void checkCode();
    void showPreview();
    void openWmlHelp();
    void openHomePage();
    void showAbout();

private:
    Workbench m_wb;
    const DocumentState &m_document;
};
