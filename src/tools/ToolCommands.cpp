#include "tools/ToolCommands.h"

#include "document/core/DocumentState.h"
#include "platform/DesktopOpener.h"
#include "tools/AboutDialog.h"
#include "tools/FileInfoDialog.h"
#include "tools/PreviewDialog.h"
#include "tools/ProductLinks.h"
#include "tools/core/FileFigures.h"
#include "window/CommandIds.h"

#include <QDir>
#include <QLocale>

ToolCommands::ToolCommands(QObject *parent, CommandActions &actions, const DocumentState &document, const ToolDialogs &dialogs)
    : QObject(parent), m_document(document), m_dialogs(dialogs)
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
    const FileFigures figures = FileFigures::of(
        {m_document.hasFile() ? m_document.currentFile() : QString(), m_document.writtenLength(), m_document.text()},
        QLocale::system().decimalPoint());
    m_dialogs.fileInfo->setFigures(figures);
    m_dialogs.fileInfo->exec();
}

void ToolCommands::showPreview()
{
    m_dialogs.preview->exec();
}

void ToolCommands::openWmlHelp()
{
    DesktopOpener::open(QUrl::fromLocalFile(QDir::current().absoluteFilePath(QLatin1String(ProductLinks::helpFile))));
}

void ToolCommands::openHomePage()
{
    DesktopOpener::open(QUrl(QString::fromLatin1(ProductLinks::homePage)));
}

void ToolCommands::showAbout()
{
    m_dialogs.about->exec();
}
