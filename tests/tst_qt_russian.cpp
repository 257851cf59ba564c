// Qt's own windows and menus speak Russian, like the rest of the program.
#include "TestSupport.h"
#include "platform/DialogFilePicker.h"
#include "platform/QtTranslations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using namespace TestSupport;

// Checks that once the Russian translations are installed into the application, Qt's own file
// dialogs and line-edit menu show Russian captions. The translations are installed once, before
// every test function runs. The file dialog check runs twice from its data table, once for opening
// and once for saving; it gathers the dialog's buttons as it appears and closes it unanswered. The
// menu check reads the actions of a freshly made standard context menu.
class TstQtRussian : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fileDialogButtons_data();
    void fileDialogButtons();
    void fieldMenu();
};

namespace {

// Captions as shown, without mnemonic marks and shortcut columns.
QString plain(QString text)
{
    // Removing every '&' drops mnemonic marks, and keeping what comes before the first tab drops a
    // shortcut column, so "&Вставить\tCtrl+V" becomes "Вставить".
    return text.remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
}

} // namespace

void TstQtRussian::initTestCase()
{
    QVERIFY(QtTranslations::installRussian(*qApp));
}

void TstQtRussian::fileDialogButtons_data()
{
    QTest::addColumn<bool>("saving");
    QTest::addColumn<QString>("accept");
    QTest::newRow("open") << false << QStringLiteral("Открыть");
    QTest::newRow("save") << true << QStringLiteral("Сохранить");
}

void TstQtRussian::fileDialogButtons()
{
    QFETCH(bool, saving);
    QFETCH(QString, accept);

    TempHome home;
    QWidget owner;
    DialogFilePicker picker;
    QStringList buttons;
    // Only visible buttons with text are collected; closing the dialog is what lets the picker
    // call return.
    onNextModal([&buttons](QWidget *dialog) {
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
            if (button->isVisible() && !button->text().isEmpty())
                buttons << plain(button->text());
        dialog->close();
    });
    const QString chosen = saving ? picker.saveFile(&owner) : picker.openFile(&owner);
    // Closed without a choice, the picker gives an empty name.
    QVERIFY(chosen.isEmpty());
    QVERIFY2(buttons.contains(accept), qPrintable(buttons.join(u'|')));
    QVERIFY2(buttons.contains(QStringLiteral("Отмена")), qPrintable(buttons.join(u'|')));
}

void TstQtRussian::fieldMenu()
{
    QLineEdit field;
    // The caller owns the menu that createStandardContextMenu returns, so the unique_ptr deletes
    // it.
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList captions;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            captions << plain(action->text());
    QVERIFY2(captions.contains(QStringLiteral("Вставить")), qPrintable(captions.join(u'|')));
    // Either spelling of the select-all caption is accepted.
    QVERIFY2(captions.contains(QStringLiteral("Выделить всё")) || captions.contains(QStringLiteral("Выделить все")),
             qPrintable(captions.join(u'|')));
}

QTEST_MAIN(TstQtRussian)
#include "tst_qt_russian.moc"
