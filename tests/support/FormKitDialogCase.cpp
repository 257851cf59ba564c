/*
 * Implements the name-based control helpers for the form dialog tests, and a fixture that builds a
 * fresh temporary home and program for every test and destroys them afterwards. Controls are found
 * through find, which aborts the run on an unknown name. type and text look through a SpinEdit to
 * its inner line edit, and text also reads a ColorList. open arms the modal watcher before the
 * trigger, because the dialog blocks inside it.
 */
#include "FormKitDialogCase.h"

#include "widgets/ColorList.h"
#include "widgets/SpinEdit.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>

namespace FormKit {

void click(QWidget *dialog, const char *button)
{
    QTest::mouseClick(find<QPushButton>(dialog, button), Qt::LeftButton);
}

void type(QWidget *dialog, const char *field, const QString &text)
{
    QWidget *target = find(dialog, field);
    // A spin edit takes keys through its inner line edit; selecting all first makes the typed text
    // replace the old contents.
    if (auto *spin = qobject_cast<SpinEdit *>(target))
        target = spin->lineEdit();
    if (auto *edit = qobject_cast<QLineEdit *>(target))
        edit->selectAll();
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

QString text(QWidget *dialog, const char *field)
{
    QWidget *control = find(dialog, field);
    if (auto *spin = qobject_cast<SpinEdit *>(control))
        return spin->text();
    if (auto *colors = qobject_cast<ColorList *>(control))
        return colors->text();
    return find<QLineEdit>(dialog, field)->text();
}

bool enabled(QWidget *dialog, const char *control)
{
    return find(dialog, control)->isEnabled();
}

bool checked(QWidget *dialog, const char *box)
{
    return find<QRadioButton>(dialog, box)->isChecked();
}

QString lines(std::initializer_list<const char *> parts)
{
    QStringList joined;
    for (const char *part : parts)
        joined << QString::fromUtf8(part);
    // For example, lines({"a", "b"}) gives "a\r\nb".
    return joined.join(QStringLiteral("\r\n"));
}

} // namespace FormKit

void FormKitDialogCase::init()
{
    m_home = std::make_unique<TestSupport::TempHome>();
    m_program = std::make_unique<Composition>();
    m_main = &m_program->window();
    m_main->show();
    edit().setWholeText(QString());
}

void FormKitDialogCase::cleanup()
{
    // The program is destroyed before the temporary home is removed, so anything it writes while
    // closing still has its folder.
    m_program.reset();
    m_main = nullptr;
    m_home.reset();
}

void FormKitDialogCase::open(const char *command, const std::function<void(QWidget *)> &drive)
{
    bool seen = false;
    TestSupport::onNextModal([&](QWidget *dialog) {
        seen = true;
        drive(dialog);
        // close rather than reject, since the watcher hands over a plain QWidget.
        if (dialog->isVisible())
            dialog->close();
    });
    m_main->action(QString::fromLatin1(command))->trigger();
    QVERIFY2(seen, command);
}
