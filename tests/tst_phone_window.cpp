// The phone window, headless, with the real user agent: driven by its keys
// over real decks (fields, soft keys and the options menu, the timer,
// scrolling), and opened from the main window following the document.
#include "DocumentWindow.h"
#include "HostileDecks.h"
#include "MemoryCap.h"
#include "TestSupport.h"
#include "editor/Edit.h"
#include "phone/PhoneCommands.h"
#include "phone/PhoneEntry.h"
#include "phone/PhoneKeypad.h"
#include "phone/PhoneScreenView.h"
#include "phone/PhoneWindow.h"

#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

const QString kForm = QStringLiteral(
    "<?xml version=\"1.0\"?>\r\n<wml>\r\n"
    "<card id=\"a\" title=\"Анкета\">\r\n"
    "<do type=\"accept\" label=\"Далее\"><go href=\"#b\"/></do>\r\n"
    "<do type=\"options\" label=\"Помощь\"><go href=\"#h\"/></do>\r\n"
    "<do type=\"prev\"><prev/></do>\r\n"
    "<p><b>Код:</b> <input name=\"code\" title=\"Код\" format=\"*N\"/><br/>\r\n"
    "<i>Напитки:</i> <select name=\"drinks\" multiple=\"true\"><option value=\"tea\">Чай</option>"
    "<option value=\"coffee\">Кофе</option><option value=\"juice\">Сок</option></select></p>\r\n"
    "<table columns=\"2\"><tr><td>Омск</td><td>-20</td></tr><tr><td>Сочи</td><td>+12</td></tr></table>\r\n"
    "<p align=\"center\"><small>мелко</small> <big>крупно</big> <a href=\"#h\">Справка</a></p>\r\n"
    "</card>\r\n"
    "<card id=\"b\" title=\"Итог\"><p>code=$(code) drinks=$(drinks)</p></card>\r\n"
    "<card id=\"h\" title=\"Справка\"><p>Помощи нет</p></card>\r\n"
    "</wml>");

// Saves a picture of the widget where TAVRENA_PHONE_SHOT says, to look at it.
void shoot(QWidget *widget)
{
    if (const QString path = qEnvironmentVariable("TAVRENA_PHONE_SHOT"); !path.isEmpty())
        widget->grab().save(path);
}

} // namespace

class TstPhoneWindow : public QObject
{
    Q_OBJECT

private slots:
    void fieldsFillTheirVariables();
    void softKeysAndTheOptionsMenu();
    void timerTicksButNotWhileEditing();
    void downScrollsUntilTheNextLinkShows();
    void followsTheDocumentAndRestarts();
    void hostileDecksLeaveTheEditorAnswering_data();
    void hostileDecksLeaveTheEditorAnswering();
    void aDocumentTooLargeIsRefusedAtOnce();
};


// Filled in on the phone's screen: the keypad types, the format keeps the
// letter out, the select opens as a list with check marks.
void TstPhoneWindow::fieldsFillTheirVariables()
{
    PhoneWindow phone;
    phone.startDeck(kForm, {});
    phone.show();
    QCOMPARE(phone.agent().screen().focused, 0);
    shoot(&phone);

    QTest::keyClick(&phone, Qt::Key_Return);
    QVERIFY(phone.entry()->active());
    QCOMPARE(phone.screenView()->typingMode()->text(), QStringLiteral("123"));  // the format takes only digits
    QVERIFY(phone.screenView()->typingMode()->isVisible());
    QCOMPARE(phone.leftSoftKey()->text(), QStringLiteral("ОК"));
    phone.keypad()->button(u'1')->click();
    phone.keypad()->button(u'2')->click();
    QTest::keyClicks(&phone, QStringLiteral("a3"));
    QVERIFY(phone.screenView()->text()->toPlainText().contains(QStringLiteral("Код: [123|]")));
    phone.leftSoftKey()->click();
    QVERIFY(!phone.entry()->active());
    QVERIFY(!phone.screenView()->typingMode()->isVisible());
    QCOMPARE(phone.agent().variable(QStringLiteral("code")), QStringLiteral("123"));
    QVERIFY(phone.screenView()->text()->toPlainText().contains(QStringLiteral("Код: [123]")));

    QTest::keyClick(&phone, Qt::Key_Down);
    QTest::keyClick(&phone, Qt::Key_Enter);
    QCOMPARE(phone.screenView()->titleBar()->text(), QStringLiteral("Выбор"));
    QCOMPARE(phone.screenView()->text()->toPlainText(), QStringLiteral("\u2610 Чай\n\u2610 Кофе\n\u2610 Сок"));
    QCOMPARE(phone.leftSoftKey()->text(), QStringLiteral("Выбор"));
    QCOMPARE(phone.rightSoftKey()->text(), QStringLiteral("Назад"));
    QTest::keyClick(&phone, Qt::Key_Return);
    QTest::keyClick(&phone, Qt::Key_Down);
    QTest::keyClick(&phone, Qt::Key_Down);
    phone.leftSoftKey()->click();
    QCOMPARE(phone.screenView()->text()->toPlainText(), QStringLiteral("\u2611 Чай\n\u2610 Кофе\n\u2611 Сок"));
    phone.rightSoftKey()->click();  // the marks made stay
    QCOMPARE(phone.agent().variable(QStringLiteral("drinks")), QStringLiteral("tea;juice"));
    QCOMPARE(phone.screenView()->titleBar()->text(), QStringLiteral("Анкета"));

    // Escape leaves the value as it was.
    QTest::keyClick(&phone, Qt::Key_Up);
    QTest::keyClick(&phone, Qt::Key_Return);
    phone.keypad()->button(u'9')->click();
    QTest::keyClick(&phone, Qt::Key_Escape);
    QCOMPARE(phone.agent().variable(QStringLiteral("code")), QStringLiteral("123"));

    QTest::keyClick(&phone, Qt::Key_F1);
    QCOMPARE(phone.screenView()->titleBar()->text(), QStringLiteral("Итог"));
    QCOMPARE(phone.screenView()->text()->toPlainText(), QStringLiteral("code=123 drinks=tea;juice"));
}

void TstPhoneWindow::softKeysAndTheOptionsMenu()
{
    PhoneWindow phone;
    phone.startDeck(kForm, {});
    phone.show();
    QCOMPARE(phone.leftSoftKey()->text(), QStringLiteral("Далее"));
    QCOMPARE(phone.rightSoftKey()->text(), QStringLiteral("Опции"));
    QTest::keyClick(&phone, Qt::Key_F2);
    QMenu *options = phone.optionsMenu();
    QTRY_VERIFY(options->isVisible());
    QStringList labels;
    for (QAction *action : options->actions())
        labels << action->text();
    QCOMPARE(labels, (QStringList{QStringLiteral("Помощь"), QStringLiteral("Назад")}));
    options->actions().first()->trigger();
    options->close();
    QCOMPARE(phone.screenView()->titleBar()->text(), QStringLiteral("Справка"));
    // No keys of its own: the left is blank; the back key goes back.
    QCOMPARE(phone.leftSoftKey()->text(), QString());
    QVERIFY(!phone.leftSoftKey()->isEnabled());
    QTest::keyClick(&phone, Qt::Key_Backspace);
    QCOMPARE(phone.screenView()->titleBar()->text(), QStringLiteral("Анкета"));
    // The soft keys say what they are to a screen reader.
    QCOMPARE(phone.leftSoftKey()->accessibleName(), QStringLiteral("Левая клавиша: Далее"));
    // A click on a link follows it, as the arrows and select would.
    emit phone.screenView()->text()->anchorClicked(QUrl(QStringLiteral("f:2")));
    QCOMPARE(phone.screenView()->titleBar()->text(), QStringLiteral("Справка"));
    QCOMPARE(phone.leftSoftKey()->accessibleName(), QStringLiteral("Левая клавиша"));
}

void TstPhoneWindow::timerTicksButNotWhileEditing()
{
    PhoneWindow phone;
    phone.startDeck(QStringLiteral("<wml><card id=\"a\" title=\"Заставка\" ontimer=\"#b\"><timer value=\"3\"/>"
                                   "<p>Ждите <input name=\"x\"/></p></card>"
                                   "<card id=\"b\" title=\"Меню\"><p>Готово</p></card></wml>"),
                    {});
    QVERIFY(!phone.clockRunning());  // not while hidden
    phone.show();
    QVERIFY(phone.clockRunning());
    phone.tickClock();
    phone.tickClock();
    QCOMPARE(phone.agent().screen().timerTenths, 1);
    phone.activate();
    QVERIFY(phone.entry()->active());
    QVERIFY(!phone.clockRunning());
    QTest::keyClick(&phone, Qt::Key_Escape);
    QVERIFY(phone.clockRunning());
    phone.tickClock();
    QCOMPARE(phone.screenView()->titleBar()->text(), QStringLiteral("Меню"));
    QVERIFY(!phone.clockRunning());
}

void TstPhoneWindow::downScrollsUntilTheNextLinkShows()
{
    QString words;
    for (int i = 0; i < 120; ++i)
        words += QStringLiteral("слово%1 ").arg(i);
    PhoneWindow phone;
    phone.startDeck(QStringLiteral("<wml><card id=\"a\" title=\"Длинная\"><p><a href=\"#a\">Верх</a><br/>%1"
                                   "<br/><a href=\"#a\">Низ</a></p></card></wml>").arg(words),
                    {});
    phone.show();
    QScrollBar *bar = phone.screenView()->text()->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    // The focus stays on the first link while it shows, then on none: Enter follows nothing unseen.
    int presses = 0;
    while (!phone.screenView()->isFocusableShown(1) && presses < 50) {
        QCOMPARE(phone.agent().screen().focused, phone.screenView()->isFocusableShown(0) ? 0 : -1);
        QTest::keyClick(&phone, Qt::Key_Down);
        ++presses;
    }
    QVERIFY(presses > 2);
    QVERIFY(bar->value() > 0);
    QCOMPARE(phone.agent().screen().focused, 1);  // it follows the screen to the link that came into sight
    // Up scrolls back; the focus leaves the link once it is out of sight and takes the first again.
    while (!phone.screenView()->isFocusableShown(0) && presses < 100) {
        QTest::keyClick(&phone, Qt::Key_Up);
        const int focused = phone.agent().screen().focused;
        QVERIFY(focused == -1 || phone.screenView()->isFocusableShown(focused));
        ++presses;
    }
    QCOMPARE(phone.agent().screen().focused, 0);
}

// Through the real main window: the menu item opens the phone on the editor's
// deck, typing reloads it after the pause on the same card, the restart goes
// back to the first card.
void TstPhoneWindow::followsTheDocumentAndRestarts()
{
    TestSupport::TempHome home;
    TestSupport::DocumentWindow w;
    w.edit()->setWholeText(kForm);
    w.main.show();
    w.main.action(QStringLiteral("phoneEmulator"))->trigger();
    PhoneWindow *phone = w.program.phone().window();
    QVERIFY(phone && phone->isVisible());
    QCOMPARE(phone->windowTitle(), QStringLiteral("Эмулятор телефона"));
    QCOMPARE(phone->screenView()->titleBar()->text(), QStringLiteral("Анкета"));
    phone->pressLeftSoftKey();
    QCOMPARE(phone->screenView()->titleBar()->text(), QStringLiteral("Итог"));

    w.edit()->setCaretIndex(w.edit()->text().indexOf(QStringLiteral("code=")));
    TestSupport::type(w.edit(), QStringLiteral("Ваш "));
    const QTimer &quiet = w.program.phone().quietTimer();
    QVERIFY(quiet.isActive());
    QCOMPARE(quiet.interval(), 400);
    QCOMPARE(phone->screenView()->text()->toPlainText(), QStringLiteral("code= drinks="));
    w.program.phone().followDocument();
    QCOMPARE(phone->screenView()->titleBar()->text(), QStringLiteral("Итог"));
    QCOMPARE(phone->screenView()->text()->toPlainText(), QStringLiteral("Ваш code= drinks="));

    phone->findChild<QPushButton *>(QStringLiteral("phoneRestart"))->click();
    QCOMPARE(phone->screenView()->titleBar()->text(), QStringLiteral("Анкета"));

    // Closed, it no longer follows; opened again, it starts the deck afresh.
    phone->close();
    TestSupport::type(w.edit(), QStringLiteral("x"));
    QVERIFY(!quiet.isActive());
    w.main.action(QStringLiteral("phoneEmulator"))->trigger();
    QVERIFY(phone->isVisible());
    QCOMPARE(phone->screenView()->titleBar()->text(), QStringLiteral("Анкета"));

    // Another file opened: its deck starts from its first card, even where it has a card of the same name.
    w.edit()->markSaved();
    QTemporaryDir folder;
    const QString other = folder.filePath(QStringLiteral("other.wml"));
    TestSupport::writeFile(other, "<wml><card id=\"z\" title=\"Другая\"><p>z</p></card>"
                                  "<card id=\"a\" title=\"Тоже a\"><p>a</p></card></wml>");
    w.open(other);
    QVERIFY(quiet.isActive());
    w.program.phone().followDocument();
    QCOMPARE(phone->screenView()->titleBar()->text(), QStringLiteral("Другая"));
}

void TstPhoneWindow::hostileDecksLeaveTheEditorAnswering_data()
{
    QTest::addColumn<QString>("deck");
    QTest::addColumn<QString>("notice");
    // Before: the window appeared after 50 s, then laid out ten million characters for minutes.
    QTest::newRow("twenty gos doubling a variable")
        << HostileDecks::file(QStringLiteral("go-chain-doubles.wml")) << "Значение $(v) обрезано до 65536 знаков";
    // Before: 15 s of the interface thread after each typing pause, comparing attributes.
    QTest::newRow("100,000 attributes on one tag")
        << QStringLiteral("<wml><card id=\"a\" title=\"Атрибуты\"><p><b%1>x</b></p></card></wml>")
               .arg(HostileDecks::attributes(100000))
        << "";
}

// Through the real main window, under a memory cap: the phone's run of the
// deck is handed to the worker, so the menu command and each typing pause
// return before it is done; its result arrives in the window's event loop,
// cut where it had to be, and a new run takes the place of one still going.
void TstPhoneWindow::hostileDecksLeaveTheEditorAnswering()
{
    QFETCH(QString, deck);
    QFETCH(QString, notice);
    QVERIFY(MemoryCap::capThisProcess(2LL << 30));
    TestSupport::TempHome home;
    TestSupport::DocumentWindow w;
    w.edit()->setWholeText(deck);
    w.main.show();
    w.main.action(QStringLiteral("phoneEmulator"))->trigger();
    PhoneWindow *phone = w.program.phone().window();
    QVERIFY(phone && phone->isVisible());
    QVERIFY(phone->runner().busy());
    QSignalSpy changed(&phone->runner(), &phone::PhoneRunner::changed);
    QVERIFY(changed.wait(30000));
    // Without the invisible break chances that let a long word wrap.
    const QString shown = phone->screenView()->text()->toPlainText().remove(QChar(0x200B));
    QVERIFY(shown.size() <= phone::kLargestScreen + 200);
    if (!notice.isEmpty()) {
        QVERIFY(shown.endsWith(notice) || shown.contains(notice + u'\n'));
        QVERIFY(phone->log()->toPlainText().contains(notice));
    }
    const QString title = phone->screenView()->titleBar()->text();
    shoot(phone);

    // Started over, then typed in before the run ends: the document's text
    // as typed takes the place of the run, which is dropped.
    phone->findChild<QPushButton *>(QStringLiteral("phoneRestart"))->click();
    QVERIFY(phone->runner().busy());
    changed.clear();
    w.edit()->setWholeText(deck + u' ');  // typing would bring the size warning of so large a text
    w.program.phone().followDocument();
    QTRY_VERIFY_WITH_TIMEOUT(!phone->runner().busy(), 30000);
    QTest::qWait(0);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(phone->screenView()->titleBar()->text(), title);
    phone->close();
}

// A document larger than a phone takes is refused at once, by its size,
// with the phone saying so; the editor's text is not copied for it.
void TstPhoneWindow::aDocumentTooLargeIsRefusedAtOnce()
{
    TestSupport::TempHome home;
    TestSupport::DocumentWindow w;
    const QString card = QStringLiteral("<card id=\"c\"><p>%1</p></card>\n").arg(QString(1000, u'x'));
    w.edit()->setWholeText(QStringLiteral("<wml>\n") + card.repeated(20 * 1024) + QStringLiteral("</wml>"));
    w.main.show();
    w.main.action(QStringLiteral("phoneEmulator"))->trigger();
    PhoneWindow *phone = w.program.phone().window();
    QVERIFY(!phone->runner().busy());
    QCOMPARE(phone->screenView()->titleBar()->text(), QStringLiteral("Ошибка в колоде"));
    const QString refusal = QStringLiteral("Колода слишком велика: %1 КБ").arg((w.edit()->length() + 1023) / 1024);
    QVERIFY2(phone->screenView()->text()->toPlainText().contains(refusal), qPrintable(phone->screenView()->text()->toPlainText()));
    QCOMPARE(phone->log()->toPlainText(), QStringLiteral("Колода не прочитана: она больше 2048 КБ"));
    phone->close();
}

QTEST_MAIN(TstPhoneWindow)
#include "tst_phone_window.moc"
