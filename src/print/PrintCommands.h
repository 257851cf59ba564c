#pragma once

#include "window/CommandActions.h"

#include <QObject>

#include <functional>
#include <memory>

class Edit;
class PrinterChooser;
class QPrinter;
class QWidget;

// Printing the document: the whole text, as stored, in the editor's font.
class PrintCommands : public QObject
{
    Q_OBJECT

public:
    // `documentFile` gives the document's file or name, for the job's name.
    PrintCommands(QWidget *mainWindow, Edit &editor, CommandActions &actions, std::function<QString()> documentFile);
    ~PrintCommands() override;

    void printDocument();

    // The printer kept between jobs, so a cancelled dialog leaves the last choice.
    // Made on first use: making one loads the print system and its libraries.
    QPrinter &printer();
    // Replaces the print dialog (tests choose a PDF file this way).
    void setPrinterChooser(std::unique_ptr<PrinterChooser> chooser);

private:
    QWidget *m_mainWindow;
    Edit *m_editor;
    std::function<QString()> m_documentFile;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<PrinterChooser> m_chooser;
};
