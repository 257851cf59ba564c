/*
 * Implements the name-based control helpers for the element dialog tests, and a fixture that keeps
 * one shown main window for the whole test case. Every helper finds its control through child,
 * which aborts the run on an unknown name. open arms the modal watcher before triggering the
 * command, because the dialog runs its own event loop inside trigger.
 */
#include "ElementDialogCase.h"

#include "editor/Edit.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

namespace ElementDialog {

QLineEdit *edit(QWidget *dialog, const QString &name)
{
    return child<QLineEdit>(dialog, name);
}

void click(QWidget *dialog, const QString &name)
{
    child<QAbstractButton>(dialog, name)->click();
}

void type(QWidget *dialog, const QString &name, const QString &text)
{
    // Each character goes as its own key press carrying only text and no key code, so Cyrillic
    // letters arrive as typed input; the edit is looked up again for every character.
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, edit(dialog, name), Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

QStringList enabled(QWidget *dialog, const QStringList &names)
{
    QStringList result;
    for (const QString &name : names)
        if (child(dialog, name)->isEnabled())
            result << name;
    return result;
}

QStringList texts(QWidget *dialog, const QStringList &names)
{
    QStringList result;
    for (const QString &name : names)
        result << edit(dialog, name)->text();
    return result;
}

QStringList numbered(const QString &prefix, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << prefix + QString::number(i);
    return names;
}

} // namespace ElementDialog

void ElementDialogCase::initTestCase()
{
    m_home = std::make_unique<TestSupport::TempHome>();
    m_program = std::make_unique<Composition>();
    m_main = &m_program->window();
    m_main->show();
}

void ElementDialogCase::init()
{
    // Every test starts from an empty, saved, editable document, whatever the previous test left
    // in the shared window.
    m_main->editor()->setWholeText({});
    m_main->editor()->markSaved();
    m_main->editor()->setReadOnly(false);
}

void ElementDialogCase::open(const QString &command, const std::function<void(QDialog *)> &drive)
{
    bool opened = false;
    bool leftOpen = false;
    // Armed before the trigger, since the watcher's timers are what runs while the modal dialog
    // blocks inside trigger.
    TestSupport::onNextModal([&](QWidget *window) {
        opened = true;
        auto *dialog = qobject_cast<QDialog *>(window);
        QVERIFY(dialog);
        drive(dialog);
        if (dialog->isVisible()) {
            // An open dialog counts as a failure only when no check has failed already, so one
            // fault is not reported twice; reject closes it either way so that trigger returns.
            leftOpen = !QTest::currentTestFailed();
            dialog->reject();
        }
    });
    QAction *action = m_main->action(command);
    QVERIFY(action);
    action->trigger();
    QVERIFY2(opened, qPrintable(command + QStringLiteral(" opened no dialog")));
    QVERIFY2(!leftOpen, "the dialog stayed open");
}

QString ElementDialogCase::text() const
{
    return m_main->editor()->text();
}
