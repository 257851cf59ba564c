// Typing on the phone's screen without a window: multi-tap in each mode,
// the format leading the keys, maxlength, a password, the keyboard, and a
// select's list screen.
#include "phone/core/InputTyping.h"
#include "phone/core/OptionList.h"

#include <QTest>

using namespace phone;

namespace {

// Plays keypad keys; "." is the pause that keeps the letter picked, "<" is C.
void play(InputTyping &typing, const QString &keys)
{
    // Each character is one press: "." calls keep() to commit the letter being picked, "<" calls
    // erase(), and anything else goes to pressKey(), so "22.2" is two presses of 2, a pause, then
    // one more press of 2.
    for (QChar key : keys) {
        if (key == u'.')
            typing.keep();
        else if (key == u'<')
            typing.erase();
        else
            typing.pressKey(key);
    }
}

// Builds an Input field carrying only the format, length limit and password flag; the rows pass 0
// where no limit is under test.
Focusable input(const QString &format, int maxLength = 0, bool password = false)
{
    Focusable f;
    f.kind = Focusable::Kind::Input;
    f.format = format;
    f.maxLength = maxLength;
    f.password = password;
    return f;
}

} // namespace

class TestPhoneTyping : public QObject
{
    Q_OBJECT

private slots:
    void multiTap_data();
    void multiTap();
    void passwordShowsOnlyThePickedLetter();
    void keyboardTypingFollowsTheFormat();
    void selectList();
};

// Each row gives the field's format and maxLength, the keys to play, then the expected value(),
// mode name and finished() text.
void TestPhoneTyping::multiTap_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("mode");  // after the keys
    QTest::addColumn<QString>("finished");

    QTest::newRow("Кир: again picks the next") << QString() << 0 << QStringLiteral("22.2") << QStringLiteral("ба")
                                               << QStringLiteral("Кир") << QStringLiteral("ба");
    // With five presses the key lands on its digit, and six more wrap round past it to the first
    // letter again, giving "2а".
    QTest::newRow("Кир: the digit last, then round") << QString() << 0 << QStringLiteral("22222.222222")
                                                     << QStringLiteral("2а") << QStringLiteral("Кир") << QStringLiteral("2а");
    // Pressing 3 commits the pending б with no pause, and then 33 picks е.
    QTest::newRow("another key keeps the letter") << QString() << 0 << QStringLiteral("2233") << QStringLiteral("бе")
                                                  << QStringLiteral("Кир") << QStringLiteral("бе");
    // "#" switches to Lat: 222 gives c, and 2222 reaches the digit, so the value is "c2".
    QTest::newRow("Lat") << QString() << 0 << QStringLiteral("#222.2222") << QStringLiteral("c2")
                         << QStringLiteral("Lat") << QStringLiteral("c2");
    // Two presses of "#" reach 123, where each key types its digit; a third "#" brings back Кир,
    // and 4 then gives и.
    QTest::newRow("123, then Кир again") << QString() << 0 << QStringLiteral("##23#4") << QStringLiteral("23и")
                                         << QStringLiteral("Кир") << QStringLiteral("23и");
    // "**" picks the comma, a single 0 gives a space, and "00" gives the digit 0.
    QTest::newRow("star: punctuation, zero: space") << QString() << 0 << QStringLiteral("**.0.00")
                                                    << QStringLiteral(", 0") << QStringLiteral("Кир") << QStringLiteral(", 0");
    // The escaped "-" in the format is put in by itself after the third digit.
    QTest::newRow("digits only: 123 by itself, literal put in")
        << QStringLiteral("NNN\\-NNNN") << 0 << QStringLiteral("5551234") << QStringLiteral("555-1234")
        << QStringLiteral("Кир") << QStringLiteral("555-1234");  // full: the mode chosen shows again
    // The C key removes the 4 together with the literal before it, and finished() still ends with
    // that literal.
    QTest::newRow("C takes the literal with the digit")
        << QStringLiteral("NNN\\-NNNN") << 0 << QStringLiteral("1234<") << QStringLiteral("123")
        << QStringLiteral("123") << QStringLiteral("123-");
    // The letters follow the upper-case mask, and once the format asks for digits each press of 4
    // types a digit instead of cycling.
    QTest::newRow("upper case, then digits") << QStringLiteral("AA*N") << 0 << QStringLiteral("2.33.44")
                                             << QStringLiteral("АЕ44") << QStringLiteral("123") << QStringLiteral("АЕ44");
    QTest::newRow("Lat lower case mask") << QStringLiteral("*a") << 0 << QStringLiteral("#44.6")
                                         << QStringLiteral("hm") << QStringLiteral("Lat") << QStringLiteral("hm");
    // The third key is dropped because the format ends after two digits.
    QTest::newRow("nothing past the format") << QStringLiteral("NN") << 0 << QStringLiteral("123")
                                             << QStringLiteral("12") << QStringLiteral("Кир") << QStringLiteral("12");
    // The fourth letter is refused because maxLength is 3.
    QTest::newRow("maxlength stops typing") << QString() << 3 << QStringLiteral("2.2.2.2") << QStringLiteral("ааа")
                                            << QStringLiteral("Кир") << QStringLiteral("ааа");
}

void TestPhoneTyping::multiTap()
{
    QFETCH(QString, format);
    QFETCH(int, maxLength);
    QFETCH(QString, keys);
    QFETCH(QString, value);
    QFETCH(QString, mode);
    QFETCH(QString, finished);
    InputTyping typing(input(format, maxLength));
    play(typing, keys);
    QCOMPARE(typing.value(), value);
    QCOMPARE(modeName(typing.mode()), mode);
    QCOMPARE(typing.finished(), finished);
}

void TestPhoneTyping::passwordShowsOnlyThePickedLetter()
{
    InputTyping typing(input({}, 0, true));
    // The first а is committed by the pause, while б is still being picked.
    play(typing, QStringLiteral("2.22"));
    QCOMPARE(typing.value(), QStringLiteral("аб"));
    // Only the letter still being picked is shown; committed letters show as "*".
    QCOMPARE(typing.shown(), QStringLiteral("*б"));
    typing.keep();
    QCOMPARE(typing.shown(), QStringLiteral("**"));
}

void TestPhoneTyping::keyboardTypingFollowsTheFormat()
{
    InputTyping typing(input(QStringLiteral("\\(NNN\\)A")));
    // type() puts in the "(" and ")" literals, refuses the "a" in a digit place, and raises "b" to
    // "B".
    for (QChar c : QStringLiteral("12a3b"))
        typing.type(c);
    QCOMPARE(typing.value(), QStringLiteral("(123)B"));  // the letter refused among the digits, then made upper case
    // The field is full, so type() returns false.
    QVERIFY(!typing.type(u'x'));
    typing.erase();
    // The first erase removes B, and the second removes 3 along with the ")" before it.
    typing.erase();
    QCOMPARE(typing.value(), QStringLiteral("(12"));
}

void TestPhoneTyping::selectList()
{
    Focusable select;
    select.kind = Focusable::Kind::Select;
    select.options = {QStringLiteral("Чай"), QStringLiteral("Кофе"), QStringLiteral("Сок")};
    select.chosen = {1};
    select.multiple = true;
    OptionList list(select);
    // The list opens on the first chosen option, and its title is "Выбор" when the select has no
    // title.
    QCOMPARE(list.screen().focused, 1);
    QCOMPARE(list.screen().title, QStringLiteral("Выбор"));
    list.focus(2);
    list.choose();
    list.focus(0);
    list.choose();
    // In a multiple select choose() toggles the focused option, and chosen() comes back in
    // ascending order.
    QCOMPARE(list.chosen(), QList<int>({0, 1, 2}));
    list.focus(1);
    list.choose();
    QCOMPARE(list.chosen(), QList<int>({0, 2}));
    QCOMPARE(list.screen().lines.at(1).items.at(0).text, QStringLiteral("\u2610 Кофе"));
    QCOMPARE(list.screen().lines.at(2).items.at(0).text, QStringLiteral("\u2611 Сок"));

    // The same select is reused: with one choice allowed, choosing 2 replaces the earlier {1} and
    // marks it with ◉.
    select.multiple = false;
    select.title = QStringLiteral("Напиток");
    OptionList single(select);
    single.focus(2);
    single.choose();
    QCOMPARE(single.chosen(), QList<int>({2}));
    QCOMPARE(single.screen().title, QStringLiteral("Напиток"));
    QCOMPARE(single.screen().lines.at(2).items.at(0).text, QStringLiteral("\u25C9 Сок"));
}

QTEST_GUILESS_MAIN(TestPhoneTyping)
#include "tst_phone_typing.moc"
