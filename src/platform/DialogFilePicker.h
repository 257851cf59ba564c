#pragma once

#include "platform/DocumentFilePicker.h"

#include <QPointer>

class QFileDialog;

// The open dialog "Открыть" and the save dialog "Сохранить". Each is made
// when first used, starts in the program's folder, and later opens in the
// folder of the file last chosen in it.
class DialogFilePicker : public DocumentFilePicker
{
public:
    QString openFile(QWidget *parent) override;
    QString saveFile(QWidget *parent) override;
    void proposeSaveName(const QString &path) override { m_proposed = path; }

private:
    QPointer<QFileDialog> m_open;
    QPointer<QFileDialog> m_save;
    QString m_proposed;
};
