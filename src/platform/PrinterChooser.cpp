/*
 * Runs the print dialog on a printer and, when the user cancels, writes back every setting the
 * dialog may have changed, as captured just before it opened. A chooser first refuses to open the
 * dialog when the system lists no printers. On confirmation the printer keeps the dialog's choices
 * except the page range, which is reset so that every page prints.
 */
#include "platform/PrinterChooser.h"

#include "platform/Messages.h"

#include <QPrintDialog>
#include <QPageLayout>
#include <QPageRanges>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The printer's settings that the dialog may change before it is confirmed.
class PrinterSettings
{
public:
    explicit PrinterSettings(const QPrinter &printer)
        : m_format(printer.outputFormat()), m_name(printer.printerName()), m_file(printer.outputFileName()),
          m_layout(printer.pageLayout()), m_copies(printer.copyCount()), m_collate(printer.collateCopies()),
          m_duplex(printer.duplex()), m_color(printer.colorMode()), m_from(printer.fromPage()), m_to(printer.toPage())
    {
    }

    void restore(QPrinter &printer) const
    {
        printer.setOutputFormat(m_format);
        // Only native output has a printer name to put back; for file output the stored file name
        // is restored on the next line.
        if (m_format == QPrinter::NativeFormat)
            printer.setPrinterName(m_name);
        printer.setOutputFileName(m_file);
        printer.setPageLayout(m_layout);
        printer.setCopyCount(m_copies);
        printer.setCollateCopies(m_collate);
        printer.setDuplex(m_duplex);
        printer.setColorMode(m_color);
        printer.setFromTo(m_from, m_to);
    }

private:
    QPrinter::OutputFormat m_format;
    QString m_name;
    QString m_file;
    QPageLayout m_layout;
    int m_copies;
    bool m_collate;
    QPrinter::DuplexMode m_duplex;
    QPrinter::ColorMode m_color;
    int m_from;
    int m_to;
};

} // namespace

bool DialogPrinterChooser::choose(QPrinter &printer, QWidget *parent)
{
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        Messages::error(parent, QStringLiteral("There are no printers in your system!"));
        return false;
    }
    return runPrintDialog(printer, parent);
}

bool runPrintDialog(QPrinter &printer, QWidget *parent)
{
    // Taken before the dialog is built, so the snapshot holds the values the cancel path restores
    // rather than ones the open dialog has already written.
    const PrinterSettings before(printer);
    // The dialog applies the printer and copies when confirmed; its range,
    // selection and the rest are offered but the whole document prints.
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    dialog.setWindowTitle(QStringLiteral("Печать"));
    dialog.setOption(QAbstractPrintDialog::PrintSelection);
    // Any result other than Accepted counts as a cancel and puts the snapshot back, so the printer
    // is left as it was.
    if (dialog.exec() != QDialog::Accepted) {
        before.restore(printer);
        return false;
    }
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges({});
    return true;
}
