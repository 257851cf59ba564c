#pragma once

#include "window/Workbench.h"

#include <QObject>

class AboutDialog;
class DocumentState;
class FileInfoDialog;
class PreviewDialog;

// The dialogs of these commands, made once by the program.
struct ToolDialogs {
    PreviewDialog *preview = nullptr;
    FileInfoDialog *fileInfo = nullptr;
    AboutDialog *about = nullptr;
};

// Preview, file information, help and About.
class ToolCommands : public QObject
{
    Q_OBJECT

public:
    ToolCommands(const Workbench &workbench, const DocumentState &document, const ToolDialogs &dialogs);

    void showFileInfo();
    void showPreview();
    void openWmlHelp();
    void openHomePage();
    void showAbout();

private:
    Workbench m_wb;
    const DocumentState &m_document;
    ToolDialogs m_dialogs;
};
