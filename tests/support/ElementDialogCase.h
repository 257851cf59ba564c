#pragma once

// The common ground of the hyperlink, field, button, event, symbols and
// drop-down menu dialog tests: one real main window for the whole test case,
// an empty editable document before each test, and the dialogs' controls
// found by their names.
#include "TestSupport.h"
#include "app/Composition.h"
#include "window/MainWindow.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QDialog;
class QLineEdit;

namespace ElementDialog {

template<typename Control = QWidget>
Control *child(QWidget *dialog, const QString &name)
{
    auto *control = dialog->findChild<Control *>(name);
    if (!control)
        qFatal("%s has no control %s", qPrintable(dialog->objectName()), qPrintable(name));
    return control;
}

QLineEdit *edit(QWidget *dialog, const QString &name);
void click(QWidget *dialog, const QString &name);
// Types like a user, one key per character (Cyrillic included); a disabled edit takes nothing.
void type(QWidget *dialog, const QString &name, const QString &text);
// Names of the enabled controls among `names`.
QStringList enabled(QWidget *dialog, const QStringList &names);
// Texts of the named edits.
QStringList texts(QWidget *dialog, const QStringList &names);
// `prefix`1 to `prefix``count`.
QStringList numbered(const QString &prefix, int count);

} // namespace ElementDialog

class ElementDialogCase : public QObject
{
    Q_OBJECT

protected slots:
    // Protected, so that a test can start afresh in its middle.
    void initTestCase();
    void init();

protected:
    // Opens the dialog behind `command` and runs `drive` on it; a dialog the
    // drive leaves open (or a failed check inside it) is closed and fails the test.
    void open(const QString &command, const std::function<void(QDialog *)> &drive);
    QString text() const;

    std::unique_ptr<TestSupport::TempHome> m_home;
    std::unique_ptr<Composition> m_program;
    MainWindow *m_main = nullptr;
};
