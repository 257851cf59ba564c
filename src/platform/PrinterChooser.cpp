#include "platform/PrinterChooser.h"

#include "platform/Messages.h"

#include <QPrintDialog>
#include <QPageRanges>
#include <QPrinter>
#include <QPrinterInfo>

bool DialogPrinterChooser::choose(QPrinter &printer, QWidget *parent)
{
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        Messages::error(parent, QStringLiteral("There are no printers in your system!"));
        return false;
    }
    // The dialog applies the printer and copies only when confirmed; its
    // range, selection and the rest are offered but the whole document prints.
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    dialog.setWindowTitle(QStringLiteral("Печать"));
    dialog.setOption(QAbstractPrintDialog::PrintSelection);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges({});
    return true;
}
