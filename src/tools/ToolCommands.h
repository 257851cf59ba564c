#pragma once

#include "window/CommandActions.h"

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
    ToolCommands(QObject *parent, CommandActions &actions, const DocumentState &document, const ToolDialogs &dialogs);

    void showFileInfo();
    void showPreview();
    void openWmlHelp();
    void openHomePage();
    void showAbout();

private:
    const DocumentState &m_document;
    ToolDialogs m_dialogs;
};
