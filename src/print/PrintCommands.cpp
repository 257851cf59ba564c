/*
 * Binds the Print command to a handler that asks the chooser for a printer, then prints the
 * editor's whole UTF-8 text in the editor's font through DocumentPrinter. A failed job is reported
 * in a message box. The printer is built on first use and reused afterwards.
 */
#include "print/PrintCommands.h"

#include "editor/Edit.h"
#include "platform/Messages.h"
#include "platform/PrinterChooser.h"
#include "print/DocumentPrinter.h"
#include "window/CommandIds.h"

#include <QPrinter>

PrintCommands::PrintCommands(QWidget *mainWindow, Edit &editor, CommandActions &actions, std::function<QString()> documentFile)
    : QObject(mainWindow),
      m_mainWindow(mainWindow),
      m_editor(&editor),
      m_documentFile(std::move(documentFile)),
      m_chooser(std::make_unique<DialogPrinterChooser>())
{
    actions.bind(CommandId::Print, this, &PrintCommands::printDocument);
}

PrintCommands::~PrintCommands() = default;

void PrintCommands::setPrinterChooser(std::unique_ptr<PrinterChooser> chooser)
{
    m_chooser = std::move(chooser);
}

QPrinter &PrintCommands::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void PrintCommands::printDocument()
{
    // A cancelled choice ends the command before any text is read.
    if (!m_chooser->choose(printer(), m_mainWindow))
        return;
    Edit *edit = m_editor;
    // The editor draws its text in its lexer's font, the same for every style.
    const QFont font = edit->textFont();
    const QString text = QString::fromUtf8(edit->wholeUtf8());
    if (!DocumentPrinter::print(printer(), text, font, DocumentPrinter::jobName(m_documentFile())))
        Messages::error(m_mainWindow, QStringLiteral("Printing failed"));
}
