#include "tools/ToolCommands.h"

#include "document/core/DocumentState.h"
#include "editor/Edit.h"
#include "platform/DesktopOpener.h"
#include "tools/AboutDialog.h"
#include "tools/FileInfoDialog.h"
#include "tools/PreviewDialog.h"
#include "tools/ProductLinks.h"
#include "tools/core/FileFigures.h"
#include "window/CommandIds.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

ToolCommands::ToolCommands(QObject *parent, const Edit &editor, CommandActions &actions, const DocumentState &document,
                           const ToolDialogs &dialogs)
    : QObject(parent), m_editor(editor), m_document(document), m_dialogs(dialogs)
{
    actions.bind(CommandId::FileInfo, this, &ToolCommands::showFileInfo);
    actions.bind(CommandId::Preview, this, &ToolCommands::showPreview);
    actions.bind(CommandId::WmlHelp, this, &ToolCommands::openWmlHelp);
    actions.bind(CommandId::HomePage, this, &ToolCommands::openHomePage);
    actions.bind(CommandId::About, this, &ToolCommands::showAbout);
    m_dialogs.preview->setDocumentSource([this] {
        return PreviewDialog::Document{m_document.text(), m_document.encoding()};
    });
}

// Figures taken now: the dialog is modal, so they cannot change while it is open.
void ToolCommands::showFileInfo()
{
    // Emptied as a whole, nothing since: no edit to undo or redo.
    const bool emptied =
        m_document.text().isEmpty() && !m_editor.isUndoAvailable() && !m_editor.isRedoAvailable();
    const FileFigures figures = FileFigures::of({m_document.hasFile() ? m_document.currentFile() : QString(),
                                                 m_document.writtenLength(), m_document.text(), emptied},
                                                QLocale::system().decimalPoint());
    m_dialogs.fileInfo->setFigures(figures);
    m_dialogs.fileInfo->exec();
}

void ToolCommands::showPreview()
{
    m_dialogs.preview->exec();
}

// HelpWML.chm from the working folder when it is there; otherwise the
// program's own reference, installed with it (or built beside it).
void ToolCommands::openWmlHelp()
{
    const QString chm = QDir::current().absoluteFilePath(QLatin1String(ProductLinks::helpFile));
    if (!QFileInfo::exists(chm)) {
        for (const QString &reference : {QStringLiteral(TAVRENA_REFERENCE_INSTALLED), QStringLiteral(TAVRENA_REFERENCE_BUILT)}) {
            if (QFileInfo(reference).isFile())
                return DesktopOpener::open(QUrl::fromLocalFile(reference));
        }
    }
    DesktopOpener::open(QUrl::fromLocalFile(chm));
}

void ToolCommands::openHomePage()
{
    DesktopOpener::open(ProductLinks::homePage());
}

void ToolCommands::showAbout()
{
    m_dialogs.about->exec();
}
