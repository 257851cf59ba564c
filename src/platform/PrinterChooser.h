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

// The desktop's print dialog, titled "Печать". With no printer at all it shows
// "There are no printers in your system!" instead and counts as cancelled.
class DialogPrinterChooser : public PrinterChooser
{
public:
    bool choose(QPrinter &printer, QWidget *parent) override;
};
