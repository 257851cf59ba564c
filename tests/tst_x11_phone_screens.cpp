// The phone's screen sizes and its debugging view in a real X window: each
// size chosen from "Экран" gives that screen exactly and a window whose width
// follows it whatever the labels; the choice is kept in the settings file
// beside the other lines; "Отладка" shows the variables, history, timer and
// events. With TAVRENA_PHONE_SHOTS naming a folder, each is saved as a PNG.
#include "DocumentWindow.h"
#include "TestSupport.h"
#include "phone/PhoneCommands.h"
#include "phone/PhoneDebugView.h"
#include "phone/PhoneScreenView.h"
#include "phone/PhoneWindow.h"

#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

namespace {

// The menu must list the sizes in exactly this order; the separator is the "×" sign, which is also
// where names are split into width and height.
const QStringList kSizes{QStringLiteral("96×65"), QStringLiteral("128×128"), QStringLiteral("176×208"),
                         QStringLiteral("240×320")};

QString deckWithLabels(const QString &label)
{
    // Both soft keys take the same label. Entering the start card sets who to Гость, and the timer
    // runs 50 tenths. The accept key goes to #next and sets step to 2. The nowrap paragraph puts
    // its link past the right edge of the screen.
    return QStringLiteral(
               "<wml><card id=\"start\" title=\"Очень длинный заголовок карточки, длиннее любого экрана\">"
               "<onevent type=\"onenterforward\"><refresh><setvar name=\"who\" value=\"Гость\"/></refresh></onevent>"
               "<timer value=\"50\"/>"
               "<do type=\"accept\" label=\"%1\"><go href=\"#next\"><setvar name=\"step\" value=\"2\"/></go></do>"
               "<do type=\"options\" label=\"%1\"><prev/></do>"
               "<p>Привет, $(who)! <a href=\"#next\">Дальше</a></p>"
               "<p mode=\"nowrap\">Длинная строка без переноса: <a href=\"#next\">ссылка справа за краем экрана</a></p>"
               "<p>И снова $(who)</p></card>"
               "<card id=\"next\" title=\"Вторая\"><p>step=$(step)</p></card></wml>")
        .arg(label);
}

void shoot(QWidget *window, const QString &name)
{
    // Pictures are taken only when the variable names a folder; otherwise the tests run without
    // writing files.
    const QString folder = qEnvironmentVariable("TAVRENA_PHONE_SHOTS");
    if (!folder.isEmpty())
        window->grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

// Matches the menu item's exact text and returns nullptr when none matches; callers dereference
// the result directly, so each name passed must be in kSizes.
QAction *sizeItem(PhoneWindow &phone, const QString &name)
{
    for (QAction *action : phone.screenMenu()->actions()) {
        if (action->text() == name)
            return action;
    }
    return nullptr;
}

} // namespace

class TestX11PhoneScreens : public QObject
{
    Q_OBJECT

private slots:
    void eachSizeGivesItsScreen();
    void nowrapScrollsSideways();
    void debuggingViewFollowsTheDeck();
    void sizeKeptInTheSettingsFile();
};

void TestX11PhoneScreens::eachSizeGivesItsScreen()
{
    PhoneWindow phone;
    phone.startDeck(deckWithLabels(QStringLiteral("Да")), {});
    phone.show();
    QVERIFY(QTest::qWaitForWindowExposed(&phone));
    // A phone opened with no stored choice starts at 176×208.
    QCOMPARE(phone.screenProfile(), QStringLiteral("176×208"));
    QStringList items;
    for (QAction *action : phone.screenMenu()->actions())
        items << action->text();
    QCOMPARE(items, kSizes);
    for (const QString &name : kSizes) {
        sizeItem(phone, name)->trigger();
        // A zero wait lets queued events run, so the resize the menu item starts is applied before
        // the sizes are read.
        QTest::qWait(0);
        // Splits "240×320" into "240" and "320", which become QSize(240, 320).
        const QStringList wh = name.split(u'×');
        QCOMPARE(phone.screenView()->size(), QSize(wh.at(0).toInt(), wh.at(1).toInt()));
        QVERIFY(sizeItem(phone, name)->isChecked());
        // The width is taken with short labels, so the next check shows that long labels do not
        // widen the window.
        const int width = phone.width();
        // The same card with labels ten times as long: the window keeps its width, the labels are cut.
        phone.startDeck(deckWithLabels(QStringLiteral("Подтвердить выбор и перейти дальше")), {});
        QTest::qWait(0);
        QCOMPARE(phone.width(), width);
        QVERIFY(phone.leftSoftKey()->text().endsWith(u'…'));
        // Only the shown text is cut; the accessible name keeps the whole label.
        QCOMPARE(phone.leftSoftKey()->accessibleName(),
                 QStringLiteral("Левая клавиша: Подтвердить выбор и перейти дальше"));
        QVERIFY(phone.screenView()->titleBar()->text().endsWith(u'…'));
        // The cut title, measured in pixels with the label's own font, must fit the screen's
        // width.
        QVERIFY(phone.screenView()->titleBar()->fontMetrics().horizontalAdvance(phone.screenView()->titleBar()->text()) <=
                phone.screenView()->width());
        // File names use a plain x, for example phone-96x65.png.
        shoot(&phone, QStringLiteral("phone-") + QString(name).replace(u'×', u'x'));
        // Short labels are restored before the next size, so each width is recorded under the same
        // deck.
        phone.startDeck(deckWithLabels(QStringLiteral("Да")), {});
    }
    // The smallest screen is narrower than the largest by what their screens differ.
    sizeItem(phone, kSizes.first())->trigger();
    QTest::qWait(0);
    const int narrow = phone.width();
    sizeItem(phone, kSizes.last())->trigger();
    QTest::qWait(0);
    // Only the screen changes between sizes, so the window widens by 240 − 96 = 144 pixels and the
    // rest of the frame keeps its width.
    QCOMPARE(phone.width() - narrow, 240 - 96);
}

void TestX11PhoneScreens::nowrapScrollsSideways()
{
    PhoneWindow phone;
    phone.startDeck(deckWithLabels(QStringLiteral("Да")), {});
    phone.show();
    QVERIFY(QTest::qWaitForWindowExposed(&phone));
    QScrollBar *side = phone.screenView()->text()->horizontalScrollBar();
    QCOMPARE(side->value(), 0);
    QCOMPARE(phone.agent().screen().focused, 0);
    // Down moves the focus from link 0 to link 1, which sits in the nowrap line.
    QTest::keyClick(&phone, Qt::Key_Down);
    QCOMPARE(phone.agent().screen().focused, 1);
    QVERIFY(side->value() > 0);  // the nowrap line slid left to show its link
    const QString text = phone.screenView()->text()->toPlainText();
    QVERIFY(text.contains(QStringLiteral("Длинная строка без переноса: ссылка справа за краем экрана")));
    QTest::keyClick(&phone, Qt::Key_Up);
    QCOMPARE(side->value(), 0);
}

void TestX11PhoneScreens::debuggingViewFollowsTheDeck()
{
    PhoneWindow phone;
    phone.startDeck(deckWithLabels(QStringLiteral("Да")), {});
    phone.show();
    QVERIFY(QTest::qWaitForWindowExposed(&phone));
    PhoneDebugView *debug = phone.debugView();
    QVERIFY(!debug->isVisible());
    // The width with the debugging view closed, so opening the view must make the window wider.
    const int closed = phone.width();
    phone.debugToggle()->click();
    QVERIFY(debug->isVisible());
    QTRY_VERIFY(phone.width() > closed);
    QCOMPARE(debug->variables()->toPlainText(), QStringLiteral("who = Гость"));
    QCOMPARE(debug->history()->toPlainText(), QStringLiteral("#start"));
    // The clock ticks on its own meanwhile: the tenths left, then fewer after a tick.
    const auto tenthsLeft = [debug] {
        const QString timer = debug->timers()->toPlainText();
        // Takes the second space-separated field as tenths, then rebuilds the whole line from it
        // and returns -1 if the text differs; "#start: 47 (4.7 с)" gives 47.
        const int tenths = timer.section(u' ', 1, 1).toInt();
        return timer == QStringLiteral("#start: %1 (%2 с)").arg(tenths).arg(tenths / 10.0, 0, 'f', 1) ? tenths : -1;
    };
    const int left = tenthsLeft();
    // The deck's timer is 50 tenths, so a running clock shows between 1 and 50.
    QVERIFY(left > 0 && left <= 50);
    phone.tickClock();
    QVERIFY(tenthsLeft() < left);
    QVERIFY(debug->events()->toPlainText().startsWith(QStringLiteral("onenterforward: #start\nrefresh")));
    shoot(&phone, QStringLiteral("phone-debug"));
    // The variable set on the way shows at once, with the go that set it.
    phone.leftSoftKey()->click();
    QCOMPARE(debug->variables()->toPlainText(), QStringLiteral("step = 2\nwho = Гость"));
    // History lists the newest card first.
    QCOMPARE(debug->history()->toPlainText(), QStringLiteral("#next\n#start"));
    // The second card has no timer, so the timer list is empty.
    QCOMPARE(debug->timers()->toPlainText(), QString());
    QVERIFY(debug->events()->toPlainText().endsWith(QStringLiteral("go GET #next\nonenterforward: #next")));
    // Its text can be selected and copied.
    debug->variables()->selectAll();
    // QTextCursor::selectedText gives line breaks as U+2029, not as "\n".
    QCOMPARE(debug->variables()->textCursor().selectedText(), QStringLiteral("step = 2\u2029who = Гость"));
    phone.debugToggle()->click();
    QVERIFY(!debug->isVisible());
}

void TestX11PhoneScreens::sizeKeptInTheSettingsFile()
{
    TestSupport::TempHome home;
    QTemporaryDir folder;
    const QString settings = folder.filePath(QStringLiteral("config.ini"));
    // The file holds a comment line, CRLF endings, a key in [Global] and an unrelated [Other]
    // section; all of these must survive byte for byte.
    TestSupport::writeFile(settings, "; mine\r\n[Global]\r\nAssotiation=1\r\n[Other]\r\nkey=value\r\n");
    {
        // The inner scope ends this Composition before a second one opens the same settings file.
        Composition program({}, settings);
        program.window().action(QStringLiteral("phoneEmulator"))->trigger();
        PhoneWindow *phone = program.phone().window();
        QCOMPARE(phone->screenProfile(), QStringLiteral("176×208"));
        sizeItem(*phone, QStringLiteral("240×320"))->trigger();
        QCOMPARE(phone->screenView()->size(), QSize(240, 320));
        // The file is checked while the first program is still alive, so the choice is written
        // when it is made, as a [Phone] section added after the existing lines.
        QCOMPARE(TestSupport::readFile(settings),
                 QByteArray("; mine\r\n[Global]\r\nAssotiation=1\r\n[Other]\r\nkey=value\r\n[Phone]\r\nScreen=240×320\r\n"));
    }
    // A fresh Composition must read the stored size back and apply it to the screen.
    Composition again({}, settings);
    again.window().action(QStringLiteral("phoneEmulator"))->trigger();
    QCOMPARE(again.phone().window()->screenProfile(), QStringLiteral("240×320"));
    QCOMPARE(again.phone().window()->screenView()->size(), QSize(240, 320));
}

QTEST_MAIN(TestX11PhoneScreens)
#include "tst_x11_phone_screens.moc"
