#pragma once

// The common ground of the timer, image, horizontal line and table dialog
// tests: a new real main window for every test, and the dialogs' controls
// (spin edits and colour lists among them) found by their names.
#include "TestSupport.h"
#include "app/Composition.h"
#include "editor/Edit.h"
#include "window/MainWindow.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>

namespace FormKit {

template<typename T = QWidget>
T *find(QWidget *dialog, const char *name)
{
    auto *control = dialog->findChild<T *>(QString::fromLatin1(name));
    if (!control)
        qFatal("no control %s", name);
    return control;
}

void click(QWidget *dialog, const char *button);
// Types into an edit or a spin edit, replacing what it held.
void type(QWidget *dialog, const char *field, const QString &text);
// What an edit, a spin edit or a colour list shows.
QString text(QWidget *dialog, const char *field);
bool enabled(QWidget *dialog, const char *control);
bool checked(QWidget *dialog, const char *box);
// The parts joined by CR LF, as the dialogs write lines.
QString lines(std::initializer_list<const char *> parts);

} // namespace FormKit

class FormKitDialogCase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

protected:
    Edit &edit() { return *m_main->editor(); }
    // Triggers `command` and runs `drive` on the modal dialog it opens; the
    // dialog is closed afterwards if `drive` left it open.
    void open(const char *command, const std::function<void(QWidget *)> &drive);

    std::unique_ptr<TestSupport::TempHome> m_home;
    std::unique_ptr<Composition> m_program;
    MainWindow *m_main = nullptr;
};
