#pragma once

#include <QString>

class QFont;
class QPrinter;

// Prints a document as plain text in one font, laid out as the printer's text
// channel does it (see PrintLayout), as one job named after the document.
namespace DocumentPrinter {

// "Tavrena - name.wml" for the document's file or name.
QString jobName(const QString &documentFile);

// False when the printer could not start the job.
bool print(QPrinter &printer, const QString &text, const QFont &font, const QString &jobName);

} // namespace DocumentPrinter
