// The phone's user agent without a window: the screen model of styled text,
// tables, images and fields, malformed decks, other deck files, the requests
// it would send, and the input formats.
#include "PhoneScreenText.h"
#include "phone/core/PhoneAgent.h"
#include "text/core/Encoding.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace phone;
using namespace PhoneScreenText;

// Each slot builds its own agent from a literal deck and inspects the Screen structure directly,
// except formats, which calls formatAccepts without an agent.
class TestPhoneAgentScreens : public QObject
{
    Q_OBJECT

private slots:
    void styledRunsTablesAndImages();
    void fieldsDescribeThemselves();
    void malformedDecks_data();
    void malformedDecks();
    void anotherDeckFile();
    void noNetworkRequest();
    void formats_data();
    void formats();
};

void TestPhoneAgentScreens::styledRunsTablesAndImages()
{
    // The image file has to exist beside deck.wml so its relative src resolves to a full path.
    // none.png does not exist and leaves imagePath empty.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile image(folder.filePath(QStringLiteral("logo.wbmp")));
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.write(QByteArray("\0\0\1\1\0", 5));
    image.close();
    PhoneAgent agent;
    agent.start(deck(QStringLiteral(
                    "<card id=\"a\" title=\"Т\"><p align=\"center\">  <b>Жирный <i>и  наклонный</i></b>\n"
                    " <u>под</u>&nbsp;<big>б</big><small>м</small><em>e</em><strong>s</strong></p>"
                    "<p><img src=\"logo.wbmp\" alt=\"Лого\"/><img src=\"none.png\" alt=\"Нет\"/></p>"
                    "<p><table columns=\"2\"><tr><td>1</td><td><a href=\"#a\">2</a></td></tr>"
                    "<tr><td/><td>4</td></tr></table></p><pre>a  b\n c</pre></card>")),
                folder.filePath(QStringLiteral("deck.wml")));
    const Screen &screen = agent.screen();
    QCOMPARE(screen.state, Screen::State::Card);
    // Six lines: the styled paragraph, the images, two table rows and two lines of pre.
    QCOMPARE(screen.lines.size(), 6);
    const Line &styled = screen.lines[0];
    QCOMPARE(styled.align, Align::Center);
    QList<std::pair<QString, unsigned>> runs;
    for (const Item &item : styled.items)
        runs.append({item.text, item.style});
    // Leading spaces are dropped and the double space inside <i> becomes one. The newline and
    // space after </b> become the trailing space of the italic run. &nbsp; survives as its own
    // plain U+00A0 run.
    const QList<std::pair<QString, unsigned>> expected{
        {QStringLiteral("Жирный "), Bold},       {QStringLiteral("и наклонный "), Bold | Italic},
        {QStringLiteral("под"), Underline},
        {QStringLiteral("\u00a0"), Plain},       {QStringLiteral("б"), Big},
        {QStringLiteral("м"), Small},            {QStringLiteral("e"), Emphasis},
        {QStringLiteral("s"), Strong},
    };
    QCOMPARE(runs, expected);
    const Line &images = screen.lines[1];
    QCOMPARE(images.items.size(), 2);
    QCOMPARE(images.items[0].kind, Item::Kind::Image);
    QCOMPARE(images.items[0].imagePath, image.fileName());
    QCOMPARE(images.items[0].text, QStringLiteral("Лого"));
    QVERIFY(images.items[1].imagePath.isEmpty());
    QCOMPARE(lineText(screen.lines[2]), QStringLiteral("1 | [2]"));
    QVERIFY(screen.lines[2].tableRow);
    QCOMPARE(screen.lines[2].columns, 2);
    // The empty first cell of row two leaves "4" as the first item, with cell index 1.
    QCOMPARE(screen.lines[3].items.value(0).cell, 1);
    QCOMPARE(screen.focusables.size(), 1);
    QCOMPARE(screen.focusables[0].line, 2);
    QCOMPARE(screen.focused, 0);
    // pre keeps the double space and the leading space of its second line.
    QCOMPARE(lineText(screen.lines[4]), QStringLiteral("a  b"));
    QCOMPARE(lineText(screen.lines[5]), QStringLiteral(" c"));
}

// What the window needs to open an input's or a select's editor.
void TestPhoneAgentScreens::fieldsDescribeThemselves()
{
    PhoneAgent agent;
    agent.start(deck(QStringLiteral(
                    "<card id=\"a\"><p><input name=\"pin\" title=\"ПИН\" type=\"password\" format=\"4N\" "
                    "maxlength=\"4\" value=\"12\"/><br/><input name=\"t\" format=\"NN\"/>"
                    "<select title=\"Цвет\" name=\"c\" value=\"g\"><option value=\"r\">Красный</option>"
                    "<option value=\"g\" title=\"З\">Зелёный</option></select></p></card>")),
                QString());
    const Screen &screen = agent.screen();
    // Three focusables in document order: the pin input, the t input and the colour select.
    QCOMPARE(screen.focusables.size(), 3);
    const Focusable &pin = screen.focusables[0];
    QCOMPARE(pin.kind, Focusable::Kind::Input);
    QCOMPARE(pin.title, QStringLiteral("ПИН"));
    QCOMPARE(pin.name, QStringLiteral("pin"));
    QCOMPARE(pin.value, QStringLiteral("12"));
    QCOMPARE(pin.format, QStringLiteral("4N"));
    QCOMPARE(pin.maxLength, 4);
    QVERIFY(pin.password);
    QVERIFY(pin.emptyOk);  // the format allows nothing
    // The password input shows one asterisk per character of its value "12".
    QCOMPARE(screen.lines[0].items[0].text, QStringLiteral("**"));
    QCOMPARE(screen.lines[0].items[0].focus, 0);
    QVERIFY(!screen.focusables[1].emptyOk);  // "NN" needs two digits
    QCOMPARE(screen.focusables[1].line, 1);
    const Focusable &colour = screen.focusables[2];
    QCOMPARE(colour.kind, Focusable::Kind::Select);
    QCOMPARE(colour.title, QStringLiteral("Цвет"));
    QVERIFY(!colour.multiple);
    QCOMPARE(colour.options, QList<QString>({QStringLiteral("Красный"), QStringLiteral("Зелёный")}));
    // The select's value g matches option index 1. Its line shows the label Зелёный, not the
    // option's title.
    QCOMPARE(colour.chosen, QList<int>{1});
    QCOMPARE(screen.lines[1].items.last().text, QStringLiteral("Зелёный"));
    QCOMPARE(screen.focused, 0);
    // Three focusNext calls from 0, with three focusables, end on 2.
    agent.focusNext();
    agent.focusNext();
    agent.focusNext();
    QCOMPARE(agent.screen().focused, 2);
    // An accepted value keeps the focus where it was.
    QVERIFY(agent.setInput(1, QStringLiteral("42")));
    QCOMPARE(agent.screen().focused, 2);
    QVERIFY(!agent.setInput(2, QStringLiteral("42")));  // not an input
    // An index beyond the focusables is refused instead of failing.
    QVERIFY(!agent.setInput(7, QStringLiteral("42")));
}

void TestPhoneAgentScreens::malformedDecks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    // open leaves the card unclosed, for the rows that append broken text to it.
    const QString open = QStringLiteral("<wml><card id=\"a\">");
    QTest::newRow("empty text") << QString() << 1;
    QTest::newRow("text without markup") << QStringLiteral("просто текст") << 1;
    QTest::newRow("cut off in a tag") << open + QStringLiteral("\n<p>a <b cl") << 2;
    QTest::newRow("unclosed comment") << open + QStringLiteral("\n\n<!-- a") << 3;
    QTest::newRow("unclosed card") << open + QStringLiteral("<p>a</p>\n") << 1;
    QTest::newRow("stray end tag") << QStringLiteral("<wml>\n</p><card id=\"a\"><p>a</p></card></wml>") << 2;
    // 100000 nested <p> and 50000 crossing pairs test that depth alone does not crash the phone.
    QTest::newRow("deep nesting") << open + QStringLiteral("<p>").repeated(100000) << 1;
    QTest::newRow("deep crossing") << open + QStringLiteral("<b><i>").repeated(50000) +
                                          QStringLiteral("</b></i>").repeated(50000) << 1;
    // A fixed multiplier and modulo give the same 20000-character mix of markup characters on
    // every run.
    QString garbage;
    for (int i = 0; i < 20000; ++i)
        garbage += QChar(u"<>&;\"'=/!?[]-a \n"[(i * 7919) % 17]);
    QTest::newRow("garbage") << garbage << 1;
}

// A deck that is not well-formed shows its first problem and never crashes
// the phone, whatever the text.
void TestPhoneAgentScreens::malformedDecks()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    PhoneAgent agent;
    agent.start(text, QString());
    QCOMPARE(agent.screen().state, Screen::State::Problem);
    QCOMPARE(agent.screen().problemLine, line);
    // A problem screen needs at least two lines, the heading and the reason.
    QVERIFY(agent.screen().lines.size() >= 2);
    // select, back and tick must all leave the problem screen in place.
    agent.select();
    agent.back();
    agent.tick(10);
    QCOMPARE(agent.screen().state, Screen::State::Problem);
}

void TestPhoneAgentScreens::anotherDeckFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    const QString main = folder.filePath(QStringLiteral("main.wml"));
    const QString other = folder.filePath(QStringLiteral("sub/other.wml"));
    // The other deck in Windows-1251: read as Open reads it.
    QFile file(other);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Encoding::utf8ToCp1251(deck(QStringLiteral("<card id=\"k1\"><p>один</p></card><card id=\"k2\" "
                                                          "title=\"Другая\"><p>два $x <a href=\"../main.wml#m2\">"
                                                          "домой</a></p></card>"))
                                          .toUtf8()));
    file.close();
    // m1's anchor sets x=1 and opens k2 in sub/other.wml, relative to main's folder. The second
    // link points at a file that does not exist.
    const QString text = deck(QStringLiteral(
        "<card id=\"m1\"><p><anchor>туда<go href=\"sub/other.wml#k2\"><setvar name=\"x\" value=\"1\"/></go>"
        "</anchor><a href=\"missing.wml\">нет</a></p></card><card id=\"m2\"><p>снова дома</p></card>"));
    PhoneAgent agent;
    agent.start(text, main);
    agent.select();
    // k2 prints x as 1, so the context carries across deck files.
    QCOMPARE(describe(agent.screen()), QStringLiteral("Другая / два 1 [домой] / back"));
    // Back to the edited deck: its text as given, not as on disk (it was never saved).
    agent.select();
    QCOMPARE(describe(agent.screen()), QStringLiteral(" / снова дома / back"));
    // Two backs return through m2 and k2 to m1, and focusNext moves to the missing link.
    agent.back();
    agent.back();
    agent.focusNext();
    agent.select();
    // A missing file shows the request a server would get for it.
    QCOMPARE(agent.screen().state, Screen::State::NoNetwork);
    // The relative missing.wml resolves to a full path inside the deck's folder.
    QCOMPARE(agent.screen().request.address, folder.filePath(QStringLiteral("missing.wml")));
}

void TestPhoneAgentScreens::noNetworkRequest()
{
    PhoneAgent agent;
    // onenterforward sets q before the card shows. The GET postfield is appended to the existing
    // query with "&", UTF-8 percent-encoded, with spaces as %20.
    agent.start(deck(QStringLiteral(
                    "<card id=\"a\"><onevent type=\"onenterforward\"><refresh><setvar name=\"q\" value=\"чай и кофе\"/>"
                    "</refresh></onevent><p><anchor>get<go href=\"http://example.org/find?a=1\">"
                    "<postfield name=\"q\" value=\"$(q:n)\"/></go></anchor>"
                    "<anchor>post<go href=\"https://example.org/send\" method=\"post\">"
                    "<postfield name=\"who\" value=\"я\"/><postfield name=\"n\" value=\"2\"/></go></anchor></p></card>")),
                QString());
    agent.select();
    const Screen &get = agent.screen();
    QCOMPARE(get.state, Screen::State::NoNetwork);
    QCOMPARE(get.request.method, QStringLiteral("GET"));
    QCOMPARE(get.request.address, QStringLiteral("http://example.org/find?a=1&q=%D1%87%D0%B0%D0%B9%20%D0%B8%20"
                                                 "%D0%BA%D0%BE%D1%84%D0%B5"));
    QCOMPARE(describe(get), QStringLiteral("Нет сети / нет сети / Телефон отправил бы запрос: / GET ") +
                                get.request.address + QStringLiteral(" / keys: Назад / back"));
    // Soft key 0, Назад, closes the no-network screen and returns to the card.
    agent.softKey(0);
    QCOMPARE(agent.screen().state, Screen::State::Card);
    // focusNext moves to the post anchor. A POST keeps the bare address and lists the fields in
    // declared order.
    agent.focusNext();
    agent.select();
    const Screen &post = agent.screen();
    QCOMPARE(post.request.method, QStringLiteral("POST"));
    QCOMPARE(post.request.address, QStringLiteral("https://example.org/send"));
    const QList<std::pair<QString, QString>> fields{{QStringLiteral("who"), QStringLiteral("я")},
                                                    {QStringLiteral("n"), QStringLiteral("2")}};
    QCOMPARE(post.request.fields, fields);
    QVERIFY(describe(post).endsWith(QStringLiteral("POST https://example.org/send / who=я / n=2 / keys: Назад / back")));
    // The card under it keeps its focus.
    agent.back();
    QCOMPARE(agent.screen().focused, 1);
}

void TestPhoneAgentScreens::formats_data()
{
    // Each row pairs a format with a value and with whether formatAccepts should take it.
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("*N digits") << "*N" << "0123" << true;
    QTest::newRow("*N empty") << "*N" << "" << true;
    QTest::newRow("*N letter") << "*N" << "12a" << false;
    // NNN needs exactly three digits, so two and four are both refused.
    QTest::newRow("NNN short") << "NNN" << "12" << false;
    QTest::newRow("NNN long") << "NNN" << "1234" << false;
    QTest::newRow("A takes upper and symbols") << "AAA" << "Ж-Q" << true;
    QTest::newRow("A refuses lower") << "A" << "ж" << false;
    QTest::newRow("A refuses digits") << "A" << "1" << false;
    QTest::newRow("a refuses upper") << "a" << "Q" << false;
    QTest::newRow("n takes symbols") << "nn" << "1." << true;
    QTest::newRow("X refuses lower") << "XX" << "1b" << false;
    QTest::newRow("x takes digits") << "xx" << "1b" << true;
    QTest::newRow("M anything") << "MMM" << "aZ9" << true;
    // The C++ "\\-" is \- in the format, a literal dash the value must hold at that place.
    QTest::newRow("literal") << "NNN\\-NNNN" << "123-4567" << true;
    QTest::newRow("literal missing") << "NNN\\-NNNN" << "12345678" << false;
    // N3A means one digit, then at most three A characters, and "1ABCD" has four.
    QTest::newRow("3A at most three") << "N3A" << "1ABCD" << false;
    QTest::newRow("3A fewer") << "N3A" << "1AB" << true;
    // A format with two * entries, or with an unknown code, is ignored and accepts any value.
    QTest::newRow("malformed is ignored") << "*N*N" << "abc" << true;
    QTest::newRow("unknown code is ignored") << "Q" << "abc" << true;
}

void TestPhoneAgentScreens::formats()
{
    QFETCH(QString, format);
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    QCOMPARE(formatAccepts(format, value), accepted);
}

QTEST_GUILESS_MAIN(TestPhoneAgentScreens)
#include "tst_phone_agent_screens.moc"
