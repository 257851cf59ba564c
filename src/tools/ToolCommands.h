#pragma once

#include "window/CommandActions.h"

#include <QObject>

class AboutDialog;
class DocumentState;
class Edit;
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
    // `editor` tells whether an empty document was emptied as a whole (no lines) or by editing (one).
    ToolCommands(QObject *parent, const Edit &editor, CommandActions &actions, const DocumentState &document,
                 const ToolDialogs &dialogs);

    void showFileInfo();
    void showPreview();
    void openWmlHelp();
    void openHomePage();
    void showAbout();

private:
    const Edit &m_editor;
    const DocumentState &m_document;
    ToolDialogs m_dialogs;
};
