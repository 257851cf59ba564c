#include "tools/ToolCommands.h"

#include "editor/core/DocumentState.h"
#include "platform/DesktopOpener.h"
#include "tools/ProductLinks.h"
#include "tools/TAbout.h"
#include "tools/TInfoFile.h"
#include "tools/TViewW.h"
#include "tools/TsError.h"
#include "tools/core/CountOccurrences.h"
#include "tools/core/FileFigures.h"

#include <QDir>
#include <QLocale>

ToolCommands::ToolCommands(const Workbench &workbench, const DocumentState &document)
    : QObject(workbench.window), m_wb(workbench), m_document(document)
{
    workbench.bind("N10", this, &ToolCommands::showFileInfo);
    workbench.bind("N28", this, &ToolCommands::checkCode);
    workbench.bind("Wap1", this, &ToolCommands::showPreview);
    workbench.bind("WML2", this, &ToolCommands::openWmlHelp);
    workbench.bind("N94", this, &ToolCommands::openHomePage);
    workbench.bind("N74", this, &ToolCommands::showAbout);
    m_wb.forms->viewW->setDocumentSource([this] {
        return TViewW::Document{m_document.text(), m_document.encoding()};
    });
}

// Figures taken now: the dialog is modal, so they cannot change while it is open.
void ToolCommands::showFileInfo()
{
    const FileFigures figures = FileFigures::of(
        {m_document.hasFile() ? m_document.currentFile() : QString(), m_document.writtenLength(), m_document.text()},
        QLocale::system().decimalPoint());
    m_wb.forms->infoFile->setFigures(figures);
    m_wb.forms->infoFile->exec();
}

// Counted in the editor's own buffer, without a copy of the text.
void ToolCommands::checkCode()
{
    const QByteArrayView text = m_document.text();
    m_wb.forms->sError->setCounts(CountOccurrences(">", text), CountOccurrences("<", text));
    m_wb.forms->sError->exec();
}

void ToolCommands::showPreview()
{
    m_wb.forms->viewW->exec();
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
    m_wb.forms->about->exec();
}
