#pragma once

#include <QString>

class QWidget;

// Asks the user for a document file to open or to save as. The program uses
// the dialogs of DialogFilePicker; tests put their own answers in its place.
class DocumentFilePicker
{
public:
    virtual ~DocumentFilePicker() = default;
    // An existing file, or empty when cancelled.
    virtual QString openFile(QWidget *parent) = 0;
    // The folder shown joined with the name as typed, or empty when cancelled.
    virtual QString saveFile(QWidget *parent) = 0;
    // The name the next save dialog starts with (a recovered document's).
    virtual void proposeSaveName(const QString &) {}
};
