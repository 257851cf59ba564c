#pragma once

class QPrinter;
class QWidget;

// Lets the user pick the printer and the number of copies. Tests put a
// chooser of their own in its place, so no real print dialog is driven.
class PrinterChooser
{
public:
    virtual ~PrinterChooser() = default;
    // True when the user confirmed; a cancelled choice leaves the printer as it was.
    virtual bool choose(QPrinter &printer, QWidget *parent) = 0;
};

// Qt's print dialog writes some choices straight into the printer while it is
// open (switching between a printer and a file, the page set-up): the
// dialog on `printer`, with everything it may have touched put back when it
// is cancelled. True when confirmed.
bool runPrintDialog(QPrinter &printer, QWidget *parent);

// The desktop's print dialog, titled "Печать". With no printer at all it shows
// "There are no printers in your system!" instead and counts as cancelled.
class DialogPrinterChooser : public PrinterChooser
{
public:
    bool choose(QPrinter &printer, QWidget *parent) override;
};
