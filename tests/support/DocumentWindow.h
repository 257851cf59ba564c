#pragma once

#include "FileContents.h"
#include "ScriptedPicker.h"
#include "app/Composition.h"
#include "window/MainWindow.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class DocumentCommands;
class Edit;

namespace TestSupport {

// The main window with its dialogs; the open and save dialogs answer from lists.
struct DocumentWindow {
    Composition program;
    MainWindow &main = program.window();
    ScriptedPicker *picker = nullptr;

    // `commandLineFile`: the file named on the command line.
    explicit DocumentWindow(const QString &commandLineFile = {});
    Edit *edit() const;
    DocumentCommands *documents() const;
    QString panel(int i) const;
    // Runs a command by its name ("N2", "UTF81").
    void run(const char *command);
    // Opens a file through "Открыть".
    void open(const QString &path);
    // Drags files onto a widget and drops them, as the system does.
    void dropOn(QObject *target, const QStringList &paths);
    void drop(const QStringList &paths) { dropOn(&main, paths); }
};

// Types text as the user does, Cyrillic included.
void type(QWidget *widget, const QString &text);

} // namespace TestSupport
