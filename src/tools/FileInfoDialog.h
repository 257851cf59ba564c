#pragma once

#include "widgets/FixedDialog.h"

struct FileFigures;
class QLineEdit;

// The file information: name, folder, size, lines, characters and tags of
// the document, in read-only boxes.
class FileInfoDialog : public FixedDialog
{
    Q_OBJECT

public:
    explicit FileInfoDialog(QWidget *parent = nullptr);

    // Figures taken when the dialog is opened; being modal, it keeps them true.
    void setFigures(const FileFigures &figures);

private:
    QLineEdit *m_name = nullptr;
    QLineEdit *m_folder = nullptr;
    QLineEdit *m_size = nullptr;
    QLineEdit *m_lines = nullptr;
    QLineEdit *m_characters = nullptr;
    QLineEdit *m_tags = nullptr;
};
