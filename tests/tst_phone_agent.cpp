// The phone's user agent without a window: small decks driven by key
// presses, the screen model after them, and the variables behind it.
#include "phone/core/PhoneAgent.h"
#include "text/core/Encoding.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace phone;

namespace {

QString deck(const QString &body)
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n"
                          "<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.2//EN\" "
                          "\"http://www.wapforum.org/DTD/wml12.dtd\">\n<wml>\n%1\n</wml>\n")
        .arg(body);
}

// Brackets mark each item's kind in the flattened text, so a link reads "[дальше]", an input "{1}"
// and a select "<Икс>"; plain text and any other kind are left bare.
QString itemText(const Item &item)
{
    switch (item.kind) {
    case Item::Kind::Link: return u'[' + item.text + u']';
    case Item::Kind::Image: return u'(' + item.text + u')';
    case Item::Kind::Input: return u'{' + item.text + u'}';
    case Item::Kind::Select: return u'<' + item.text + u'>';
    default: return item.text;
    }
}

// In a table row, " | " is inserted whenever an item's cell differs from the one before it. cell
// starts at 0, so a row whose first item sits in cell 0 begins with no separator: cells 0 and 1
// give "1 | [2]".
QString lineText(const Line &line)
{
    QString out;
    int cell = 0;
    for (const Item &item : line.items) {
        if (line.tableRow && item.cell != cell) {
            out += QStringLiteral(" | ");
            cell = item.cell;
        }
        out += itemText(item);
    }
    return out;
}

// What the phone shows, as one line of text: the title, the lines, the
// keys, and whether back and a timer are there.
QString describe(const Screen &screen)
{
    // The title always comes first, so an untitled card gives an empty first part and a string
    // starting with " / ". A negative timerTenths means no timer and adds nothing.
    QStringList parts{screen.title};
    for (const Line &line : screen.lines)
        parts << lineText(line);
    QStringList keys;
    for (const SoftKey &key : screen.softKeys)
        keys << key.label;
    if (!keys.isEmpty())
        parts << QStringLiteral("keys: ") + keys.join(QStringLiteral(", "));
    if (screen.canGoBack)
        parts << QStringLiteral("back");
    if (screen.timerTenths >= 0)
        parts << QStringLiteral("timer %1").arg(screen.timerTenths);
    if (screen.state == Screen::State::Problem)
        parts << QStringLiteral("problem at %1").arg(screen.problemLine);
    return parts.join(QStringLiteral(" / "));
}

// Presses the keys of `script` (words separated by spaces); false with the
// reason in `failure` when a step does not go as it says. "reload" gives the
// agent `edited`, "mend" the text it started with.
bool play(PhoneAgent &agent, const QString &script, const QString &original, const QString &edited, QString &failure)
{
    // A step is "verb" or "verb:field=value". With no colon the argument is empty, and field then
    // reads as 0. key and tick read the whole argument as a number; input, refuse and choose use
    // field and value.
    for (const QString &step : script.split(u' ', Qt::SkipEmptyParts)) {
        const QString verb = step.section(u':', 0, 0);
        const QString argument = step.section(u':', 1);
        const int field = argument.section(u'=', 0, 0).toInt();
        const QString value = argument.section(u'=', 1);
        if (verb == u"down") {
            agent.focusNext();
        } else if (verb == u"up") {
            agent.focusPrevious();
        } else if (verb == u"select") {
            agent.select();
        } else if (verb == u"back") {
            agent.back();
        } else if (verb == u"key") {
            agent.softKey(argument.toInt());
        } else if (verb == u"tick") {
            agent.tick(argument.toInt());
        } else if (verb == u"input" || verb == u"refuse") {
            // setInput returns whether the value was accepted. Comparing that result with (verb is
            // "input") lets one branch check both ways: input must be accepted and refuse must be
            // turned down.
            if (agent.setInput(field, value) != (verb == u"input")) {
                failure = step + QStringLiteral(" went the other way");
                return false;
            }
        } else if (verb == u"choose") {
            QList<int> chosen;
            for (const QString &i : value.split(u',', Qt::SkipEmptyParts))
                chosen << i.toInt();
            agent.choose(field, chosen);
        } else if (verb == u"reload") {
            agent.reload(edited);
        } else if (verb == u"mend") {
            agent.reload(original);
        } else if (verb == u"restart") {
            agent.restart();
        } else {
            failure = QStringLiteral("unknown step ") + step;
            return false;
        }
    }
    return true;
}

} // namespace

// Tests of PhoneAgent on its own: a deck is started from text, driven through its public calls,
// and checked through screen(), variable() and formatAccepts().
class TestPhoneAgent : public QObject
{
    Q_OBJECT

private slots:
    void decks_data();
    void decks();
    void styledRunsTablesAndImages();
    void fieldsDescribeThemselves();
    void malformedDecks_data();
    void malformedDecks();
    void anotherDeckFile();
    void noNetworkRequest();
    void formats_data();
    void formats();
};

// The edited text, like the body, is wrapped by deck() before use. Rows without a reload step
// leave it empty, and it is never read for them.
void TestPhoneAgent::decks_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("edited");  // the text a "reload" step gives
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("variables");  // name=value, "|" between

    // Card a holds a link to b and an anchor to c, and c adds a prev key. These rows check which
    // card is shown and whether back is offered after each key sequence.
    const QString twoCards = QStringLiteral(
        "<card id=\"a\" title=\"Первая\"><p>Привет, <a href=\"#b\">дальше</a><br/>"
        "<anchor>третья<go href=\"#c\"/></anchor></p></card>"
        "<card id=\"b\" title=\"Вторая\"><p>Вторая &amp; последняя</p></card>"
        "<card id=\"c\" title=\"Третья\"><do type=\"prev\"><prev/></do><p>Конец</p></card>");
    // With no keys pressed, focus is on the first focusable item, so a lone select follows the
    // link to b.
    QTest::newRow("first card") << twoCards << "" << QString()
                                << "Первая / Привет, [дальше] / [третья]" << QString();
    QTest::newRow("link to a card") << twoCards << "select" << QString() << "Вторая / Вторая & последняя / back"
                                    << QString();
    QTest::newRow("link and back") << twoCards << "select back" << QString()
                                   << "Первая / Привет, [дальше] / [третья]" << QString();
    QTest::newRow("anchor, prev key") << twoCards << "down select" << QString()
                                      << "Третья / Конец / keys: Назад / back" << QString();
    QTest::newRow("prev key goes back") << twoCards << "down select key:0" << QString()
                                        << "Первая / Привет, [дальше] / [третья]" << QString();
    // Focus stops at the last focusable item: three downs stay on the anchor (index 1), one up
    // returns to the link, and select then goes to b.
    QTest::newRow("focus stays in range") << twoCards << "down down down up select" << QString()
                                          << "Вторая / Вторая & последняя / back" << QString();

    const QString timed = QStringLiteral(
        "<card id=\"a\" title=\"Заставка\" ontimer=\"#b\"><timer value=\"20\"/><p>Ждите</p></card>"
        "<card id=\"b\" title=\"Меню\"><p>Готово</p></card>");
    // The timer value is in tenths of a second: 20 minus a tick of 5 leaves 15, and a further 15
    // reaches 0, which runs the card's ontimer.
    QTest::newRow("timer counts down") << timed << "tick:5" << QString() << "Заставка / Ждите / timer 15" << QString();
    QTest::newRow("timer fires ontimer") << timed << "tick:5 tick:15" << QString() << "Меню / Готово / back"
                                         << QString();
    // The named timer starts at 30. After a tick of 10 the card is left through its link, and the
    // 20 tenths still left are stored in t, which card b then shows.
    QTest::newRow("named timer keeps what is left")
        << "<card id=\"a\"><onevent type=\"ontimer\"><go href=\"#b\"/></onevent><timer name=\"t\" value=\"30\"/>"
           "<p><a href=\"#b\">b</a></p></card><card id=\"b\"><p>$t</p></card>"
        << "tick:10 select" << QString() << " / 20 / back" << "t=20";

    const QString templateEvents = QStringLiteral(
        "<template><onevent type=\"ontimer\"><go href=\"#t\"/></onevent></template>"
        "<card id=\"a\"><timer value=\"1\"/><p><a href=\"#b\">b</a></p></card>"
        "<card id=\"b\"><onevent type=\"ontimer\"><go href=\"#c\"/></onevent><timer value=\"1\"/><p>b</p></card>"
        "<card id=\"c\"><p>c</p></card><card id=\"t\"><p>t</p></card>");
    // Card a has no ontimer of its own, so the template's sends it to t. Card b's own ontimer
    // takes precedence and sends it to c.
    QTest::newRow("template's ontimer") << templateEvents << "tick:1" << QString() << " / t / back" << QString();
    QTest::newRow("card's ontimer shadows the template's") << templateEvents << "select tick:1" << QString()
                                                           << " / c / back" << QString();
    // Known named and numeric references are decoded; &amp;amp; leaves a literal "&amp;". The
    // malformed, unknown and zero references are kept exactly as written.
    QTest::newRow("character references") << QStringLiteral(
        "<card id=\"a\" title=\"&lt;&#1071;&#x44F;&gt;\"><p>&quot;&apos;&amp;amp;&#xZZ;&bogus;&#0;</p></card>")
                                          << "" << QString() << "<Яя> / \"'&amp;&#xZZ;&bogus;&#0;" << QString();
    // The setvar inside refresh runs on entry to b, before b's text is shown, so $(x) already
    // reads the new value.
    QTest::newRow("onenterforward sets a variable") << QStringLiteral(
        "<card id=\"a\"><p><a href=\"#b\">b</a></p></card>"
        "<card id=\"b\"><onevent type=\"onenterforward\"><refresh><setvar name=\"x\" value=\"привет\"/></refresh>"
        "</onevent><p>x=$(x)</p></card>") << "select" << QString() << " / x=привет / back" << "x=привет";
    // Going back into a runs its onenterbackward, which moves on to c instead of showing a.
    QTest::newRow("onenterbackward") << QStringLiteral(
        "<card id=\"a\" onenterbackward=\"#c\"><p><a href=\"#b\">b</a></p></card>"
        "<card id=\"b\"><p>b</p></card><card id=\"c\"><p>c</p></card>") << "select back" << QString()
                                     << " / c / back" << QString();
    // The first go sets x and enters b; back returns to a; the second go sets y and enters c.
    // Because c has newcontext, x is cleared, while y, set by that same go, survives: "x= y=2".
    QTest::newRow("go with setvar, then newcontext") << QStringLiteral(
        "<card id=\"a\"><p><anchor>b<go href=\"#b\"><setvar name=\"x\" value=\"1\"/></go></anchor>"
        "<anchor>c<go href=\"#c\"><setvar name=\"y\" value=\"2\"/></go></anchor></p></card>"
        "<card id=\"b\"><p>x=$x</p></card><card id=\"c\" newcontext=\"true\"><p>x=$x y=$y</p></card>")
                                                     << "select back down select" << QString() << " / x= y=2"
                                                     << "x=|y=2";

    // The card's options key named "menu" replaces the template's key of the same name but keeps
    // the template's other keys. Card b's noop prev removes the template's prev key.
    const QString keys = QStringLiteral(
        "<template><do type=\"options\" name=\"menu\" label=\"Общее\"><go href=\"#b\"/></do>"
        "<do type=\"help\" label=\"Помощь\"><go href=\"#b\"/></do><do type=\"prev\"><prev/></do></template>"
        "<card id=\"a\"><do type=\"options\" name=\"menu\" label=\"Своё\"><go href=\"#c\"/></do><p>a</p></card>"
        "<card id=\"b\"><do type=\"prev\"><noop/></do><p>b</p></card><card id=\"c\"><p>c</p></card>");
    QTest::newRow("template key shadowed by the card's") << keys << "" << QString()
                                                         << " / a / keys: Своё, Помощь, Назад" << QString();
    QTest::newRow("the card's key runs") << keys << "key:0" << QString()
                                         << " / c / keys: Общее, Помощь, Назад / back" << QString();
    QTest::newRow("noop hides the template's key") << keys << "key:1" << QString()
                                                   << " / b / keys: Общее, Помощь / back" << QString();

    // The row covers the forms of substitution: escaping, the plain value, the two ways of undoing
    // escaping, noesc, "$$" for a literal dollar sign, and an unclosed "$(bad" left as text.
    QTest::newRow("escape, unesc, noesc, $$") << QStringLiteral(
        "<card id=\"a\"><p><anchor>go<go href=\"#b\"><setvar name=\"x\" value=\"a b&amp;в\"/>"
        "<setvar name=\"y\" value=\"a%20b\"/></go></anchor></p></card>"
        "<card id=\"b\"><p>$(x:escape) $(x) $(y:unesc) $(y:u) $(x:noesc) $$x $(bad</p></card>")
                                              << "select" << QString()
                                              << " / a%20b%26%D0%B2 a b&в a b a b a b&в $x $(bad / back"
                                              << "x=a b&в";
    // The first anchor sets t and re-enters a. The link's address "#$(t)" then resolves to #b when
    // it is followed.
    QTest::newRow("variables in an address are escaped") << QStringLiteral(
        "<card id=\"a\"><p><anchor>go<go href=\"#a\"><setvar name=\"t\" value=\"b\"/></go></anchor>"
        "<a href=\"#$(t)\">ok</a></p></card><card id=\"b\"><p>b</p></card>")
                                                         << "select down select" << QString() << " / b / back"
                                                         << "t=b";

    // The form has a *N input with an initial value, a password input of at most 3 characters that
    // must not be empty, a multiple select across an optgroup with an index variable i, and a
    // single select whose first option has onpick.
    const QString form = QStringLiteral(
        "<card id=\"a\"><p>Код: <input name=\"code\" title=\"Код\" format=\"*N\" value=\"1\"/>"
        "Имя: <input name=\"who\" maxlength=\"3\" emptyok=\"false\" type=\"password\"/>"
        "<select name=\"v\" iname=\"i\" multiple=\"true\"><option value=\"a\">А</option>"
        "<optgroup title=\"g\"><option value=\"b\">Б</option><option value=\"c\">В</option></optgroup></select>"
        "<select name=\"one\"><option value=\"x\" onpick=\"#b\">Икс</option>"
        "<option value=\"y\">Игрек</option></select></p></card><card id=\"b\"><p>$v $one</p></card>");
    // The test expects a multiple select with no value to leave v empty and show "<>", while the
    // single select starts on its first option, so one is x.
    QTest::newRow("fields start from their values") << form << "" << QString()
                                                    << " / Код: {1}Имя: {}<><Икс>" << "code=1|v=|one=x";
    // "12a" is refused and leaves code at its initial value; "123" is then accepted.
    QTest::newRow("*N refuses letters") << form << "refuse:0=12a input:0=123" << QString()
                                        << " / Код: {123}Имя: {}<><Икс>" << "code=123";
    // Four characters exceed maxlength 3, and an empty value breaks emptyok="false", so both are
    // refused. "abc" is accepted and shown as three asterisks.
    QTest::newRow("maxlength, emptyok, password") << form << "refuse:1=abcd refuse:1= input:1=abc" << QString()
                                                  << " / Код: {1}Имя: {***}<><Икс>" << "who=abc";
    // Option indices are 0-based and run across the optgroup: 0 is А, 1 Б, 2 В. Choosing 2 and 0
    // stores the values in option order, "a;c", and the 1-based indices in i, "1;3".
    QTest::newRow("multiple select fills its variable") << form << "choose:2=2,0" << QString()
                                                        << " / Код: {1}Имя: {}<А, В><Икс>" << "v=a;c|i=1;3";
    // Picking Икс runs its onpick to b, where v is still empty, so only x is shown.
    QTest::newRow("onpick of a single select") << form << "choose:3=0" << QString() << " / x / back"
                                               << "one=x";
    // ivalue is 1-based, so 2 selects the second option and v takes its value b.
    QTest::newRow("iname and ivalue choose") << QStringLiteral(
        "<card id=\"a\"><p><select name=\"v\" ivalue=\"2\"><option value=\"a\">А</option>"
        "<option value=\"b\">Б</option></select></p></card>") << "" << QString() << " / <Б>" << "v=b";

    // A reload keeps the current card and the variables; only the text of the deck changes.
    const QString editable = QStringLiteral(
        "<card id=\"a\"><p><anchor>b<go href=\"#b\"><setvar name=\"x\" value=\"7\"/></go></anchor></p></card>"
        "<card id=\"b\"><p>Было $x</p></card>");
    QTest::newRow("reload stays on the card") << editable << "select reload" << QString(editable).replace(QStringLiteral("Было"), QStringLiteral("Стало"))
                                              << " / Стало 7 / back" << "x=7";
    const QString broken = QStringLiteral("<card id=\"b\"><p>Снова $x</card>");
    QTest::newRow("reload of a broken text") << editable << "select reload" << broken
                                             << "Ошибка в колоде / Строка 4: / Теги пересекаются: <p> "
                                                "нужно закрыть раньше </card> / problem at 4"
                                             << "x=7";
    QTest::newRow("broken, then mended") << editable << "select reload mend" << broken << " / Было 7 / back"
                                         << "x=7";
    // When the reloaded deck lacks the current card, its first card is shown, with no back
    // offered.
    QTest::newRow("reload without the card: the first card")
        << editable << "select reload" << QStringLiteral("<card id=\"z\"><p>z $x</p></card>") << " / z 7" << "x=7";
    // A deck with no cards shows its message; select and back then change nothing.
    QTest::newRow("a deck without cards") << QStringLiteral("<template/>") << "select back" << QString()
                                          << " / В колоде нет ни одной карточки" << QString();
    QTest::newRow("reload to no cards: keys wait") << editable << "select reload back" << QString()
                                                   << " / В колоде нет ни одной карточки" << "x=7";
    // Restart clears the variables, so x is empty, and shows the first card again with its anchor.
    QTest::newRow("restart empties the context") << editable << "select restart" << QString() << " / [b]" << "x=";

    QTest::newRow("broken deck shows its first problem") << QStringLiteral(
        "<card id=\"a\">\n<p>a <b>b</p>\n</card>") << "select back key:0" << QString()
                                                 << "Ошибка в колоде / Строка 5: / Теги пересекаются: <b> нужно "
                                                    "закрыть раньше </p> / problem at 5"
                                                 << QString();
    QTest::newRow("missing card") << QStringLiteral("<card id=\"a\"><p><a href=\"#zz\">z</a></p></card>")
                                  << "select" << QString()
                                  << "Ошибка в колоде / В колоде нет карточки «zz» / keys: Назад / back / problem at 0"
                                  << QString();
    QTest::newRow("back from a problem") << QStringLiteral("<card id=\"a\"><p><a href=\"#zz\">z</a></p></card>")
                                         << "select back" << QString() << " / [z]" << QString();
    // The guard says why it stopped; C shows the card it stopped on.
    QTest::newRow("events that loop settle") << QStringLiteral(
        "<card id=\"a\" onenterforward=\"#b\"><p>a</p></card><card id=\"b\" onenterforward=\"#a\"><p>b</p></card>")
                                             << "back" << QString() << " / a / back" << QString();
}

// The agent starts from the wrapped body with an empty path, and play gets the same wrapped body
// for mend. Any variables listed for a row must then read exactly as given, and an empty value
// means the variable is empty.
void TestPhoneAgent::decks()
{
    QFETCH(QString, body);
    QFETCH(QString, script);
    QFETCH(QString, edited);
    QFETCH(QString, screen);
    QFETCH(QString, variables);
    PhoneAgent agent;
    agent.start(deck(body), QString());
    QString failure;
    QVERIFY2(play(agent, script, deck(body), deck(edited), failure), qPrintable(failure));
    QCOMPARE(describe(agent.screen()), screen);
    for (const QString &pair : variables.split(u'|', Qt::SkipEmptyParts))
        QCOMPARE(agent.variable(pair.section(u'=', 0, 0)), pair.section(u'=', 1));
}

// Whitespace inside a paragraph collapses to one space and leading blanks go ("и  наклонный"
// becomes "и наклонный "); &nbsp; stays as U+00A0 in a Plain run; nested styles combine, as Bold |
// Italic. The six lines are the styled paragraph, the image paragraph, two table rows and two pre
// lines, where pre keeps its spaces and splits at the newline.
void TestPhoneAgent::styledRunsTablesAndImages()
{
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
    QCOMPARE(screen.lines.size(), 6);
    const Line &styled = screen.lines[0];
    QCOMPARE(styled.align, Align::Center);
    QList<std::pair<QString, unsigned>> runs;
    for (const Item &item : styled.items)
        runs.append({item.text, item.style});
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
    // An image path is resolved against the deck file's folder, and only a file that exists gets
    // one; none.png leaves it empty.
    QCOMPARE(images.items[0].imagePath, image.fileName());
    QCOMPARE(images.items[0].text, QStringLiteral("Лого"));
    QVERIFY(images.items[1].imagePath.isEmpty());
    QCOMPARE(lineText(screen.lines[2]), QStringLiteral("1 | [2]"));
    QVERIFY(screen.lines[2].tableRow);
    QCOMPARE(screen.lines[2].columns, 2);
    // The empty <td/> yields no item, so the second row's first item is in cell 1 and lineText
    // starts it with " | ".
    QCOMPARE(screen.lines[3].items.value(0).cell, 1);
    QCOMPARE(screen.focusables.size(), 1);
    QCOMPARE(screen.focusables[0].line, 2);
    QCOMPARE(screen.focused, 0);
    QCOMPARE(lineText(screen.lines[4]), QStringLiteral("a  b"));
    QCOMPARE(lineText(screen.lines[5]), QStringLiteral(" c"));
}

// What the window needs to open an input's or a select's editor.
void TestPhoneAgent::fieldsDescribeThemselves()
{
    // The password input shows its value "12" as "**". The select's value "g" picks its second
    // option, so chosen is {1} and the line shows Зелёный. Three focusNext calls from 0 stop at 2,
    // the last of the three focusables. setInput refuses index 2, a select, and index 7, which is
    // out of range.
    PhoneAgent agent;
    agent.start(deck(QStringLiteral(
                    "<card id=\"a\"><p><input name=\"pin\" title=\"ПИН\" type=\"password\" format=\"4N\" "
                    "maxlength=\"4\" value=\"12\"/><br/><input name=\"t\" format=\"NN\"/>"
                    "<select title=\"Цвет\" name=\"c\" value=\"g\"><option value=\"r\">Красный</option>"
                    "<option value=\"g\" title=\"З\">Зелёный</option></select></p></card>")),
                QString());
    const Screen &screen = agent.screen();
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
    QCOMPARE(screen.lines[0].items[0].text, QStringLiteral("**"));
    QCOMPARE(screen.lines[0].items[0].focus, 0);
    QVERIFY(!screen.focusables[1].emptyOk);  // "NN" needs two digits
    QCOMPARE(screen.focusables[1].line, 1);
    const Focusable &colour = screen.focusables[2];
    QCOMPARE(colour.kind, Focusable::Kind::Select);
    QCOMPARE(colour.title, QStringLiteral("Цвет"));
    QVERIFY(!colour.multiple);
    QCOMPARE(colour.options, QList<QString>({QStringLiteral("Красный"), QStringLiteral("Зелёный")}));
    QCOMPARE(colour.chosen, QList<int>{1});
    QCOMPARE(screen.lines[1].items.last().text, QStringLiteral("Зелёный"));
    QCOMPARE(screen.focused, 0);
    agent.focusNext();
    agent.focusNext();
    agent.focusNext();
    QCOMPARE(agent.screen().focused, 2);
    // An accepted value keeps the focus where it was.
    QVERIFY(agent.setInput(1, QStringLiteral("42")));
    QCOMPARE(agent.screen().focused, 2);
    QVERIFY(!agent.setInput(2, QStringLiteral("42")));  // not an input
    QVERIFY(!agent.setInput(7, QStringLiteral("42")));
}

// line is the 1-based line of the first problem. For "unclosed card" it is 1, the line where the
// card opened. The two deep rows repeat tags 100000 and 50000 times.
void TestPhoneAgent::malformedDecks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    const QString open = QStringLiteral("<wml><card id=\"a\">");
    QTest::newRow("empty text") << QString() << 1;
    QTest::newRow("text without markup") << QStringLiteral("просто текст") << 1;
    QTest::newRow("cut off in a tag") << open + QStringLiteral("\n<p>a <b cl") << 2;
    QTest::newRow("unclosed comment") << open + QStringLiteral("\n\n<!-- a") << 3;
    QTest::newRow("unclosed card") << open + QStringLiteral("<p>a</p>\n") << 1;
    QTest::newRow("stray end tag") << QStringLiteral("<wml>\n</p><card id=\"a\"><p>a</p></card></wml>") << 2;
    QTest::newRow("deep nesting") << open + QStringLiteral("<p>").repeated(100000) << 1;
    QTest::newRow("deep crossing") << open + QStringLiteral("<b><i>").repeated(50000) +
                                          QStringLiteral("</b></i>").repeated(50000) << 1;
    QString garbage;
    // The index (i * 7919) % 17 moves through the array in a fixed order; for i = 1 it is 14, the
    // space.
    for (int i = 0; i < 20000; ++i)
        garbage += QChar(u"<>&;\"'=/!?[]-a \n"[(i * 7919) % 17]);
    QTest::newRow("garbage") << garbage << 1;
}

// A deck that is not well-formed shows its first problem and never crashes
// the phone, whatever the text.
void TestPhoneAgent::malformedDecks()
{
    // A deck that never loaded stays on the problem screen through select, back and a tick, and
    // the screen keeps at least two lines.
    QFETCH(QString, text);
    QFETCH(int, line);
    PhoneAgent agent;
    agent.start(text, QString());
    QCOMPARE(agent.screen().state, Screen::State::Problem);
    QCOMPARE(agent.screen().problemLine, line);
    QVERIFY(agent.screen().lines.size() >= 2);
    agent.select();
    agent.back();
    agent.tick(10);
    QCOMPARE(agent.screen().state, Screen::State::Problem);
}

// The first anchor goes to k2 in sub/other.wml, resolved against main's folder, and sets x on the
// way. k2's link "../main.wml#m2" leads back to the deck given to start. Two backs then return to
// m1, focusNext moves to the link to missing.wml, and select shows the NoNetwork screen.
void TestPhoneAgent::anotherDeckFile()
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
    const QString text = deck(QStringLiteral(
        "<card id=\"m1\"><p><anchor>туда<go href=\"sub/other.wml#k2\"><setvar name=\"x\" value=\"1\"/></go>"
        "</anchor><a href=\"missing.wml\">нет</a></p></card><card id=\"m2\"><p>снова дома</p></card>"));
    PhoneAgent agent;
    agent.start(text, main);
    agent.select();
    QCOMPARE(describe(agent.screen()), QStringLiteral("Другая / два 1 [домой] / back"));
    // Back to the edited deck: its text as given, not as on disk (it was never saved).
    agent.select();
    QCOMPARE(describe(agent.screen()), QStringLiteral(" / снова дома / back"));
    agent.back();
    agent.back();
    agent.focusNext();
    agent.select();
    // A missing file shows the request a server would get for it.
    QCOMPARE(agent.screen().state, Screen::State::NoNetwork);
    QCOMPARE(agent.screen().request.address, folder.filePath(QStringLiteral("missing.wml")));
}

// onenterforward sets q before the card is shown. For GET, each postfield is escaped and appended
// with "&", since the address already has "?". For POST, the address is kept as written and the
// fields are kept as ordered pairs. softKey(0), Назад, leaves the NoNetwork screen.
void TestPhoneAgent::noNetworkRequest()
{
    PhoneAgent agent;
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
    agent.softKey(0);
    QCOMPARE(agent.screen().state, Screen::State::Card);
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

void TestPhoneAgent::formats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("*N digits") << "*N" << "0123" << true;
    QTest::newRow("*N empty") << "*N" << "" << true;
    QTest::newRow("*N letter") << "*N" << "12a" << false;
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
    QTest::newRow("literal") << "NNN\\-NNNN" << "123-4567" << true;
    QTest::newRow("literal missing") << "NNN\\-NNNN" << "12345678" << false;
    QTest::newRow("3A at most three") << "N3A" << "1ABCD" << false;
    QTest::newRow("3A fewer") << "N3A" << "1AB" << true;
    QTest::newRow("malformed is ignored") << "*N*N" << "abc" << true;
    QTest::newRow("unknown code is ignored") << "Q" << "abc" << true;
}

// formatAccepts is tested on its own. Per the rows, a count before a code allows up to that many
// characters, "\\-" needs a literal '-', and a malformed format or an unknown code accepts
// anything.
void TestPhoneAgent::formats()
{
    QFETCH(QString, format);
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    QCOMPARE(formatAccepts(format, value), accepted);
}

QTEST_GUILESS_MAIN(TestPhoneAgent)
#include "tst_phone_agent.moc"
