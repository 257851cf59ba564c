#pragma once

#include "platform/DocumentFilePicker.h"

#include <QStringList>

namespace TestSupport {

// Answers the open and save dialogs from lists (an empty list cancels) and counts the questions.
class ScriptedPicker : public DocumentFilePicker
{
public:
    QString openFile(QWidget *) override
    {
        ++openAsked;
        return opens.isEmpty() ? QString() : opens.takeFirst();
    }
    QString saveFile(QWidget *) override
    {
        ++saveAsked;
        return saves.isEmpty() ? QString() : saves.takeFirst();
    }

    void proposeSaveName(const QString &path) override { proposed = path; }

    QStringList opens;
    QString proposed;
    QStringList saves;
    int openAsked = 0;
    int saveAsked = 0;
};

} // namespace TestSupport
