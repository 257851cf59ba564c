// The phone window driven by its keypad, soft keys and the keyboard, as a
// developer tries a deck: accesskeys, the left key selecting a link, no
// focus on a link out of sight, multi-tap in an input with a format, and
// local addresses that are no deck showing their request.
#include "DocumentWindow.h"
#include "phone/PhoneEntry.h"
#include "phone/PhoneKeypad.h"
#include "phone/PhoneScreenView.h"
#include "phone/PhoneWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

// Drives a shown PhoneWindow through its keypad buttons, soft keys and simulated key presses, then
// reads back the title bar, the screen text and the agent's variables and focus. Each slot builds
// a deck with deck() and starts it with startDeck. Where relative links must resolve against a
// temporary folder, startDeck is given a path in that folder. Input is sent in order, since each
// step acts on the card the previous one left. title() and shown() read the view's widgets, so
// checks see what a user would; agent() is read where the state is not on screen.
QString deck(const QString &cards, const QString &version = QStringLiteral("1.2"))
{
    // QString(version) is a copy, because remove() changes its string in place and version is
    // const; "1.2" becomes "12", giving wml12.dtd.
    return QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML %1//EN\" "
                          "\"http://www.wapforum.org/DTD/wml%2.dtd\">\n<wml>%3</wml>")
        .arg(version, QString(version).remove(u'.'), cards);
}

// Shared three-card deck. The menu's focusables in document order are link 1 (index 0), link 2
// (index 1) and the input with accesskey # (index 2). Cards one and two have distinct titles that
// show where a key led.
const QString kMenu = QStringLiteral(
    "<card id=\"m\" title=\"Меню\"><p><a href=\"#one\" accesskey=\"1\">Один</a><br/>"
    "<a href=\"#two\" accesskey=\"2\">Два</a><br/>Имя: <input name=\"who\" accesskey=\"#\"/></p></card>"
    "<card id=\"one\" title=\"Первая\"><p>1</p></card><card id=\"two\" title=\"Вторая\"><p>2</p></card>");

// The title bar's text is the simplest sign of which card is current.
QString title(const PhoneWindow &phone)
{
    return phone.screenView()->titleBar()->text();
}

QString shown(const PhoneWindow &phone)
{
    // Any U+200B zero-width spaces in the view's plain text are removed, so comparisons can use
    // literal strings.
    return phone.screenView()->text()->toPlainText().remove(QChar(0x200B));
}

} // namespace

// QtTest runs the private slots in declaration order, and each slot makes its own PhoneWindow.
class TstPhoneKeypad : public QObject
{
    Q_OBJECT

private slots:
    void keypadHasTwelveNamedKeys();
    void accessKeysFromTheKeypadAndTheKeyboard();
    void accessKeysIgnoredInAWml11Deck();
    void leftKeySelectsTheFocusedLink();
    void aLinkOutOfSightIsNotFollowed();
    void multiTapWithAFormat();
    void localScriptsShowTheirRequest();
    void wmlScriptAndAnotherEncoding();
};

// Each of the twelve key characters is looked up in keypad order. Its button must exist and its
// accessible name must be that same character, so the joined names rebuild the string only if no
// key is missing or misnamed.
void TstPhoneKeypad::keypadHasTwelveNamedKeys()
{
    PhoneWindow phone;
    QStringList names;
    for (QChar key : QStringLiteral("123456789*0#")) {
        QPushButton *button = phone.keypad()->button(key);
        QVERIFY(button);
        names << button->accessibleName();
    }
    QCOMPARE(names.join(QString()), QStringLiteral("123456789*0#"));
}

// Access keys are tried on both paths, a keypad button click and a keyboard key press. Backspace
// between them acts as back, so each try starts on the menu.
void TstPhoneKeypad::accessKeysFromTheKeypadAndTheKeyboard()
{
    PhoneWindow phone;
    phone.startDeck(deck(kMenu), {});
    phone.show();
    phone.keypad()->button(u'2')->click();
    QCOMPARE(title(phone), QStringLiteral("Вторая"));
    // Backspace returns to the menu, so the keyboard's 1 is tried on the menu card rather than on
    // card two.
    QTest::keyClick(&phone, Qt::Key_Backspace);
    QTest::keyClick(&phone, Qt::Key_1);
    QCOMPARE(title(phone), QStringLiteral("Первая"));
    QTest::keyClick(&phone, Qt::Key_Backspace);
    // A field's key starts typing in it.
    QTest::keyClicks(&phone, QStringLiteral("#"));
    QVERIFY(phone.entry()->active());
    // Index 2 is the input, the third focusable after the two links.
    QCOMPARE(phone.agent().screen().focused, 2);
    // keyClicks types into the active entry; Return then ends it and stores the text in the
    // variable named by the input.
    QTest::keyClicks(&phone, QStringLiteral("Ann"));
    QTest::keyClick(&phone, Qt::Key_Return);
    QCOMPARE(phone.agent().variable(QStringLiteral("who")), QStringLiteral("Ann"));
    // A key no element has does nothing.
    phone.keypad()->button(u'7')->click();
    QCOMPARE(title(phone), QStringLiteral("Меню"));
}

// The same deck declared as WML 1.1. Neither the keypad's 2 nor the keyboard's 1 leaves the menu,
// and # starts no entry, because the agent ignores accesskey in a 1.1 deck.
void TstPhoneKeypad::accessKeysIgnoredInAWml11Deck()
{
    PhoneWindow phone;
    phone.startDeck(deck(kMenu, QStringLiteral("1.1")), {});
    phone.show();
    phone.keypad()->button(u'2')->click();
    QTest::keyClick(&phone, Qt::Key_1);
    QCOMPARE(title(phone), QStringLiteral("Меню"));
    QVERIFY(!phone.entry()->active());
}

// With a link focused, the left soft key reads Выбор and is enabled. Down moves the focus from the
// first link to the second, so clicking the left key follows #two.
void TstPhoneKeypad::leftKeySelectsTheFocusedLink()
{
    PhoneWindow phone;
    phone.startDeck(deck(kMenu), {});
    phone.show();
    QCOMPARE(phone.leftSoftKey()->text(), QStringLiteral("Выбор"));
    QVERIFY(phone.leftSoftKey()->isEnabled());
    QTest::keyClick(&phone, Qt::Key_Down);
    phone.leftSoftKey()->click();
    QCOMPARE(title(phone), QStringLiteral("Вторая"));
    // No link there: the key is blank.
    QCOMPARE(phone.leftSoftKey()->text(), QString());
    QVERIFY(!phone.leftSoftKey()->isEnabled());
}

// The 150 words before the only link push it below the first screen. Nothing is focused (-1), so
// Return and the left key both do nothing.
void TstPhoneKeypad::aLinkOutOfSightIsNotFollowed()
{
    QString words;
    for (int i = 0; i < 150; ++i)
        words += QStringLiteral("слово%1 ").arg(i);
    PhoneWindow phone;
    phone.startDeck(deck(QStringLiteral("<card title=\"Длинная\"><p>%1<a href=\"#b\">Внизу</a></p></card>"
                                        "<card id=\"b\" title=\"Другая\"><p>b</p></card>")
                             .arg(words)),
                    {});
    phone.show();
    // isFocusableShown(0) asks whether the first focusable lies in the visible part of the screen.
    QVERIFY(!phone.screenView()->isFocusableShown(0));
    QCOMPARE(phone.agent().screen().focused, -1);
    QTest::keyClick(&phone, Qt::Key_Return);
    phone.leftSoftKey()->click();
    QCOMPARE(title(phone), QStringLiteral("Длинная"));
    QCOMPARE(phone.leftSoftKey()->text(), QString());
    // Scrolled into sight, it takes the focus.
    for (int presses = 0; presses < 100 && phone.agent().screen().focused < 0; ++presses)
        QTest::keyClick(&phone, Qt::Key_Down);
    QVERIFY(phone.screenView()->isFocusableShown(0));
    QCOMPARE(phone.leftSoftKey()->text(), QStringLiteral("Выбор"));
    // Return now follows the link, as the left soft key would.
    QTest::keyClick(&phone, Qt::Key_Return);
    QCOMPARE(title(phone), QStringLiteral("Другая"));
}

// Three inputs: one with format AA\-NN (two letters, a literal hyphen, two digits), a plain one
// and a password.
void TstPhoneKeypad::multiTapWithAFormat()
{
    PhoneWindow phone;
    phone.startDeck(deck(QStringLiteral("<card title=\"Ввод\"><p><input name=\"code\" format=\"AA\\-NN\"/><br/>"
                                        "<input name=\"word\"/><br/><input name=\"pin\" type=\"password\"/>"
                                        "</p></card>")),
                    {});
    phone.show();
    // Clicks one keypad button per character, so "22" taps key 2 twice, as on a phone.
    const auto press = [&](const QString &keys) {
        for (QChar key : keys)
            phone.keypad()->button(key)->click();
    };
    // The typing-mode label shows the current letter set: Кир, Lat or 123.
    QLabel *mode = phone.screenView()->typingMode();
    // Return on the focused first input starts entry, which begins in Кир.
    QTest::keyClick(&phone, Qt::Key_Return);
    QCOMPARE(mode->text(), QStringLiteral("Кир"));
    // Two taps of 2 choose the second letter on that key. The tap pause timer runs because the
    // letter may still change. In shown(), brackets mark the field and | marks the cursor.
    press(QStringLiteral("22"));
    QVERIFY(phone.entry()->tapPause().isActive());
    QVERIFY(shown(phone).startsWith(QStringLiteral("[Б|]")));
    press(QStringLiteral("3"));  // another key keeps the letter
    QCOMPARE(mode->text(), QStringLiteral("Кир"));
    phone.entry()->keepLetter();  // the pause
    QCOMPARE(mode->text(), QStringLiteral("123"));  // the format takes only digits from here
    press(QStringLiteral("45"));
    // The format's hyphen goes in by itself after the two letters; no key is pressed for it.
    QVERIFY(shown(phone).startsWith(QStringLiteral("[БД-45|]")));
    press(QStringLiteral("6"));  // past the format: refused
    // Backspace during entry deletes the last character instead of going back.
    QTest::keyClick(&phone, Qt::Key_Backspace);
    QVERIFY(shown(phone).startsWith(QStringLiteral("[БД-4|]")));
    press(QStringLiteral("7"));
    // The left soft key ends the entry and stores the field's text in its variable.
    phone.leftSoftKey()->click();
    QCOMPARE(phone.agent().variable(QStringLiteral("code")), QStringLiteral("БД-47"));

    // Lat, then a password shown as stars.
    QTest::keyClick(&phone, Qt::Key_Down);
    QTest::keyClick(&phone, Qt::Key_Return);
    // # changes the letter set, and here it gives Lat.
    press(QStringLiteral("#"));
    QCOMPARE(mode->text(), QStringLiteral("Lat"));
    // 44 gives h. keepLetter ends the pause so that the next taps on the same key start a new
    // letter, and 444 gives i.
    press(QStringLiteral("44"));
    phone.entry()->keepLetter();
    press(QStringLiteral("444"));
    // Enter ends an entry just as Return does.
    QTest::keyClick(&phone, Qt::Key_Enter);
    QCOMPARE(phone.agent().variable(QStringLiteral("word")), QStringLiteral("hi"));
    QTest::keyClick(&phone, Qt::Key_Down);
    QTest::keyClick(&phone, Qt::Key_Return);
    // The password goes in through TestSupport::type. The variable keeps its five letters while
    // the screen shows five stars.
    TestSupport::type(&phone, QStringLiteral("тайна"));
    phone.leftSoftKey()->click();
    QCOMPARE(phone.agent().variable(QStringLiteral("pin")), QStringLiteral("тайна"));
    QVERIFY(shown(phone).endsWith(QStringLiteral("[*****]")));
    // The deck given anew (the editor typed in) ends an entry: its field may be gone.
    QTest::keyClick(&phone, Qt::Key_Return);
    // reloadDeck replaces the deck while the entry is still active. The new card has no fields, so
    // the entry must end rather than stay on a field that no longer exists.
    phone.reloadDeck(deck(QStringLiteral("<card title=\"Ввод\"><p>полей нет</p></card>")));
    QVERIFY(!phone.entry()->active());
    QCOMPARE(shown(phone), QStringLiteral("полей нет"));
}

// The deck is started with a path in a temporary folder and links to search.php, which exists
// there but is no deck. Following it shows a Запрос screen with the request the phone would send,
// and nothing is loaded.
void TstPhoneKeypad::localScriptsShowTheirRequest()
{
    QTemporaryDir folder;
    // The file has to exist, so that this is the case of a server's program and not of a missing
    // file.
    TestSupport::writeFile(folder.filePath(QStringLiteral("search.php")), "<?php ?>");
    PhoneWindow phone;
    phone.startDeck(deck(QStringLiteral(
                        "<card title=\"Поиск\"><p>Что: <input name=\"q\"/><br/>"
                        "<anchor>Найти<go method=\"get\" href=\"search.php\"><postfield name=\"q\" value=\"$(q)\"/>"
                        "<postfield name=\"page\" value=\"1\"/></go></anchor><br/>"
                        "<anchor>Отправить<go method=\"post\" href=\"search.php\"><postfield name=\"q\" value=\"$(q)\"/>"
                        "</go></anchor></p></card>")),
                    folder.filePath(QStringLiteral("main.wml")));
    phone.show();
    // Return starts entry in the input, the text is typed, and the next Return ends the entry,
    // storing q.
    QTest::keyClick(&phone, Qt::Key_Return);
    TestSupport::type(&phone, QStringLiteral("чай 2"));
    QTest::keyClick(&phone, Qt::Key_Return);
    // Down moves the focus to the first anchor, the GET one.
    QTest::keyClick(&phone, Qt::Key_Down);
    QTest::keyClick(&phone, Qt::Key_Return);
    QCOMPARE(title(phone), QStringLiteral("Запрос"));
    const QString script = folder.filePath(QStringLiteral("search.php"));
    // GET puts the postfields in the query: q's UTF-8 bytes percent-escaped, the space as %20,
    // then page=1. On failure the screen's text is printed.
    QVERIFY2(shown(phone).contains(QStringLiteral("GET ") + script + QStringLiteral("?q=%D1%87%D0%B0%D0%B9%202&page=1")),
             qPrintable(shown(phone)));
    QTest::keyClick(&phone, Qt::Key_Backspace);  // C returns to the form
    QCOMPARE(title(phone), QStringLiteral("Поиск"));
    // Back restored the focus on the GET anchor, so one Down reaches the POST anchor.
    QTest::keyClick(&phone, Qt::Key_Down);
    QTest::keyClick(&phone, Qt::Key_Return);
    // POST keeps the fields out of the address; they follow on a line of their own, unescaped.
    QVERIFY2(shown(phone).endsWith(QStringLiteral("POST ") + script + QStringLiteral("\nq=чай 2")), qPrintable(shown(phone)));
    phone.rightSoftKey()->click();  // "Назад"
    QCOMPARE(title(phone), QStringLiteral("Поиск"));
}

// A link to a .wmls file with a call after # shows a WMLScript screen naming the call instead of
// running it. A link to a deck written in ISO-8859-1 must be decoded as its XML declaration says.
void TstPhoneKeypad::wmlScriptAndAnotherEncoding()
{
    QTemporaryDir folder;
    // The file holds raw ISO-8859-1 bytes, not UTF-8, so it reads correctly only if the declared
    // encoding is used.
    TestSupport::writeFile(folder.filePath(QStringLiteral("latin.wml")),
                           "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                           "<wml><card title=\"Caf\xe9\"><p>caf\xe9 cr\xe8me</p></card></wml>");
    PhoneWindow phone;
    phone.startDeck(deck(QStringLiteral("<card title=\"Start\"><p><a href=\"calc.wmls#sum(2,3)\">sum</a><br/>"
                                        "<a href=\"latin.wml\">latin</a></p></card>")),
                    folder.filePath(QStringLiteral("main.wml")));
    phone.show();
    QTest::keyClick(&phone, Qt::Key_Return);
    QCOMPARE(title(phone), QStringLiteral("WMLScript"));
    QVERIFY(shown(phone).contains(QStringLiteral("WMLScript не поддерживается\nВызов: sum(2,3)")));
    // Back to Start, then Down to the second link.
    QTest::keyClick(&phone, Qt::Key_Backspace);
    QTest::keyClick(&phone, Qt::Key_Down);
    QTest::keyClick(&phone, Qt::Key_Return);
    // QTRY_COMPARE runs the event loop until the title matches or its timeout ends.
    QTRY_COMPARE(title(phone), QStringLiteral("Café"));  // a file is read on the worker
    QCOMPARE(shown(phone), QStringLiteral("café crème"));
}

// QTEST_MAIN creates a full QApplication, which the window's widgets need.
QTEST_MAIN(TstPhoneKeypad)
#include "tst_phone_keypad.moc"
