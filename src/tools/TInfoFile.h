#pragma once

#include "platform/FixedDialog.h"

struct FileFigures;
class QLineEdit;

// The file information: name, folder, size, lines, characters and tags of
// the document, in read-only boxes.
class TInfoFile : public FixedDialog
{
    Q_OBJECT

public:
    explicit TInfoFile(QWidget *parent = nullptr);

    // Figures taken when the dialog is opened; being modal, it keeps them true.
    void setFigures(const FileFigures &figures);

private:
    QLineEdit *EditFN = nullptr;
    QLineEdit *EditFolder = nullptr;
    QLineEdit *EditSize = nullptr;
    QLineEdit *EditLines = nullptr;
    QLineEdit *EditSimv = nullptr;
    QLineEdit *EditTeg = nullptr;
};
