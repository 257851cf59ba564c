// End to end in a real X window: a two-card deck opened in the editor, the
// phone chosen from the "Сервис" menu, driven by real key presses (Down,
// Enter, Backspace, F1), and following the document as it is typed.
#include "DocumentWindow.h"
#include "ProgramRunner.h"
#include "TestSupport.h"
#include "editor/Edit.h"
#include "phone/PhoneCommands.h"
#include "phone/PhoneScreenView.h"
#include "phone/PhoneWindow.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

using namespace TestSupport;

namespace {

const QByteArray kDeck =
    "<?xml version=\"1.0\"?>\r\n"
    "<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.2//EN\" \"http://www.wapforum.org/DTD/wml12.dtd\">\r\n"
    "<wml>\r\n"
    "<card id=\"first\" title=\"Первая\">\r\n"
    "<do type=\"accept\" label=\"Далее\"><go href=\"#second\"/></do>\r\n"
    "<p>Привет!<br/><a href=\"#first\">Сюда</a><br/><a href=\"#second\">Туда</a></p>\r\n"
    "</card>\r\n"
    "<card id=\"second\" title=\"Вторая\">\r\n"
    "<do type=\"prev\"><prev/></do>\r\n"
    "<p>Вы на второй карте</p>\r\n"
    "</card>\r\n"
    "</wml>";

// Presses a key as the user does: through the X server, at the window under the pointer.
void press(const QString &key)
{
    ProgramRunner::run(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
}

// Clicks the middle of a widget through the X server.
void clickOn(QWidget *widget, QPoint at)
{
    const QPoint global = widget->mapToGlobal(at);
    ProgramRunner::run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(global.x()),
                                                   QString::number(global.y()), QStringLiteral("click"),
                                                   QStringLiteral("1")});
}

} // namespace

class TestX11Phone : public QObject
{
    Q_OBJECT

private slots:
    void runsTheDeckByItsKeysAndFollowsTheEditor();

private:
    TempHome m_home;
};

void TestX11Phone::runsTheDeckByItsKeysAndFollowsTheEditor()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("deck.wml"));
    writeFile(path, kDeck);
    DocumentWindow w;
    w.main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.main));
    w.open(path);

    // "Сервис", then "Эмулятор телефона", by the mouse.
    QMenuBar *bar = w.main.menuBar();
    QMenu *service = bar->findChild<QMenu *>(QStringLiteral("N32"));
    QVERIFY(service);
    clickOn(bar, bar->actionGeometry(service->menuAction()).center());
    QTRY_VERIFY(service->isVisible());
    QAction *item = w.main.action(QStringLiteral("phoneEmulator"));
    clickOn(service, service->actionGeometry(item).center());
    QTRY_VERIFY(w.program.phone().window());
    PhoneWindow *phone = w.program.phone().window();
    QVERIFY(QTest::qWaitForWindowExposed(phone));
    QCOMPARE(phone->windowTitle(), QStringLiteral("Эмулятор телефона"));
    QLabel *title = phone->screenView()->titleBar();
    QTextBrowser *screen = phone->screenView()->text();
    QCOMPARE(title->text(), QStringLiteral("Первая"));
    QCOMPARE(screen->toPlainText(), QStringLiteral("Привет!\nСюда\nТуда"));
    QCOMPARE(phone->leftSoftKey()->text(), QStringLiteral("Далее"));
    // What a screen reader is told: the card's title and text, and the soft key's label.
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(screen);
    QVERIFY(reader && reader->textInterface());
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Первая"));
    QCOMPARE(reader->textInterface()->text(0, reader->textInterface()->characterCount()),
             QStringLiteral("Привет!\nСюда\nТуда"));
    QCOMPARE(QAccessible::queryAccessibleInterface(phone->leftSoftKey())->text(QAccessible::Name),
             QStringLiteral("Левая клавиша: Далее"));

    // With no window manager the keyboard goes where the pointer is.
    clickOn(phone, QPoint(phone->width() / 2, 10));
    QTRY_VERIFY(phone->isActiveWindow());
    press(QStringLiteral("Down"));
    QTRY_COMPARE(phone->agent().screen().focused, 1);
    press(QStringLiteral("Return"));
    QTRY_COMPARE(title->text(), QStringLiteral("Вторая"));
    QCOMPARE(screen->toPlainText(), QStringLiteral("Вы на второй карте"));
    QCOMPARE(phone->rightSoftKey()->text(), QStringLiteral("Назад"));
    press(QStringLiteral("BackSpace"));
    QTRY_COMPARE(title->text(), QStringLiteral("Первая"));
    press(QStringLiteral("F1"));
    QTRY_COMPARE(title->text(), QStringLiteral("Вторая"));

    // Typing in the editor: the phone follows once the typing stops, on the same card.
    const QString text = w.edit()->text();
    w.edit()->setCaretIndex(text.indexOf(QStringLiteral("Вы на")));
    type(w.edit(), QStringLiteral("Ура! "));
    QTRY_COMPARE(screen->toPlainText(), QStringLiteral("Ура! Вы на второй карте"));
    QCOMPARE(title->text(), QStringLiteral("Вторая"));

    if (const QString shot = qEnvironmentVariable("TAVRENA_PHONE_SHOT"); !shot.isEmpty()) {
        press(QStringLiteral("BackSpace"));
        QTRY_COMPARE(title->text(), QStringLiteral("Первая"));
        phone->grab().save(shot);
    }
}

QTEST_MAIN(TestX11Phone)
#include "tst_x11_phone.moc"
