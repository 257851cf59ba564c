#pragma once

#include "platform/DocumentFilePicker.h"

// The open dialog "Открыть" and the save dialog "Сохранить". Each starts in
// the program's folder, and later in the folder of the file last chosen in
// it. A dialog is built for each use and freed when it closes: a dialog kept
// hidden would go on watching its folder and describing every file that
// appears there, at a cost to each keystroke in the editor.
class DialogFilePicker : public DocumentFilePicker
{
public:
    QString openFile(QWidget *parent) override;
    QString saveFile(QWidget *parent) override;
    void proposeSaveName(const QString &path) override { m_proposed = path; }

private:
    QString m_openFolder;
    QString m_saveFolder;
    QString m_proposed;
};
