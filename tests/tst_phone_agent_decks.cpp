// The phone's user agent without a window: small decks driven by key
// presses, the screen after them, and the variables behind it.
#include "PhoneScreenText.h"
#include "phone/core/PhoneAgent.h"

#include <QTest>

using namespace phone;
using namespace PhoneScreenText;

namespace {

// Presses the keys of `script` (words separated by spaces); false with the
// reason in `failure` when a step does not go as it says. "reload" gives the
// agent `edited`, "mend" the text it started with.
bool play(PhoneAgent &agent, const QString &script, const QString &original, const QString &edited, QString &failure)
{
    // Steps are split on spaces with empty pieces skipped, so an empty script plays nothing and
    // returns true. A step can hold no space, so script values never contain one.
    for (const QString &step : script.split(u' ', Qt::SkipEmptyParts)) {
        // Each step reads as verb:field=value. section() gives the whole text for index 0 and an
        // empty string for index 1 when the separator is absent. So "select" gets an empty
        // argument, and "input:0=123" gives field 0 and value "123".
        const QString verb = step.section(u':', 0, 0);
        const QString argument = step.section(u':', 1);
        // toInt() of text that is not a number gives 0, so a step written without a field aims at
        // field 0.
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
            // key and tick read the whole argument as their number: "key:0" presses the first soft
            // key and "tick:5" advances the timers by five.
            agent.softKey(argument.toInt());
        } else if (verb == u"tick") {
            agent.tick(argument.toInt());
        } else if (verb == u"input" || verb == u"refuse") {
            // setInput reports whether the value was taken. An "input" step expects true and a
            // "refuse" step expects false, so either mismatch stops the script and names the step.
            if (agent.setInput(field, value) != (verb == u"input")) {
                failure = step + QStringLiteral(" went the other way");
                return false;
            }
        } else if (verb == u"choose") {
            // The value after = is a comma list of option indexes in the order written. For
            // example, "choose:2=2,0" passes [2, 0] for field 2.
            QList<int> chosen;
            for (const QString &i : value.split(u',', Qt::SkipEmptyParts))
                chosen << i.toInt();
            agent.choose(field, chosen);
        } else if (verb == u"reload") {
            // reload gives the agent the row's edited deck. mend gives back the deck the agent
            // started with, so a broken edit can be undone within one script.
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

// decks_data builds one row per scenario, and decks plays each row against a fresh agent, then
// checks the screen and the listed variables.
class TestPhoneAgentDecks : public QObject
{
    Q_OBJECT

private slots:
    void decks_data();
    void decks();
};

void TestPhoneAgentDecks::decks_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("edited");  // the text a "reload" step gives
    // Compared with describe() of the final screen, whose parts are joined by " / "; an untitled
    // card starts with an empty part, so the string begins " / ".
    QTest::addColumn<QString>("screen");
    // Each pair is checked with agent.variable(). A pair like "x=" expects an empty value, and an
    // empty column checks nothing.
    QTest::addColumn<QString>("variables");  // name=value, "|" between

    // Card a has two focusables, the link and the anchor. select follows the link to b, while down
    // then select follows the anchor to c, whose prev key shows as Назад.
    const QString twoCards = QStringLiteral(
        "<card id=\"a\" title=\"Первая\"><p>Привет, <a href=\"#b\">дальше</a><br/>"
        "<anchor>третья<go href=\"#c\"/></anchor></p></card>"
        "<card id=\"b\" title=\"Вторая\"><p>Вторая &amp; последняя</p></card>"
        "<card id=\"c\" title=\"Третья\"><do type=\"prev\"><prev/></do><p>Конец</p></card>");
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
    // Focus is moved past the last focusable and back; whatever it does at the ends, select must
    // still open card b.
    QTest::newRow("focus stays in range") << twoCards << "down down down up select" << QString()
                                          << "Вторая / Вторая & последняя / back" << QString();

    // The timer starts at 20. tick:5 leaves 15 on the screen, and a further tick:15 reaches zero
    // and follows ontimer to b.
    const QString timed = QStringLiteral(
        "<card id=\"a\" title=\"Заставка\" ontimer=\"#b\"><timer value=\"20\"/><p>Ждите</p></card>"
        "<card id=\"b\" title=\"Меню\"><p>Готово</p></card>");
    QTest::newRow("timer counts down") << timed << "tick:5" << QString() << "Заставка / Ждите / timer 15" << QString();
    QTest::newRow("timer fires ontimer") << timed << "tick:5 tick:15" << QString() << "Меню / Готово / back"
                                         << QString();
    // Timer t starts at 30. After tick:10 the link leaves the card, and variable t keeps the 20
    // that was left, which card b prints through $t.
    QTest::newRow("named timer keeps what is left")
        << "<card id=\"a\"><onevent type=\"ontimer\"><go href=\"#b\"/></onevent><timer name=\"t\" value=\"30\"/>"
           "<p><a href=\"#b\">b</a></p></card><card id=\"b\"><p>$t</p></card>"
        << "tick:10 select" << QString() << " / 20 / back" << "t=20";

    // The template's ontimer covers card a, which goes to t after one tick. Card b declares its
    // own ontimer, so its timer leads to c instead.
    const QString templateEvents = QStringLiteral(
        "<template><onevent type=\"ontimer\"><go href=\"#t\"/></onevent></template>"
        "<card id=\"a\"><timer value=\"1\"/><p><a href=\"#b\">b</a></p></card>"
        "<card id=\"b\"><onevent type=\"ontimer\"><go href=\"#c\"/></onevent><timer value=\"1\"/><p>b</p></card>"
        "<card id=\"c\"><p>c</p></card><card id=\"t\"><p>t</p></card>");
    QTest::newRow("template's ontimer") << templateEvents << "tick:1" << QString() << " / t / back" << QString();
    QTest::newRow("card's ontimer shadows the template's") << templateEvents << "select tick:1" << QString()
                                                           << " / c / back" << QString();
    // Numeric references decode in the title and text, and &amp;amp; decodes only once to &amp;.
    // Malformed or unknown references such as &#xZZ;, &bogus; and &#0; stay as written.
    QTest::newRow("character references") << QStringLiteral(
        "<card id=\"a\" title=\"&lt;&#1071;&#x44F;&gt;\"><p>&quot;&apos;&amp;amp;&#xZZ;&bogus;&#0;</p></card>")
                                          << "" << QString() << "<Яя> / \"'&amp;&#xZZ;&bogus;&#0;" << QString();
    QTest::newRow("onenterforward sets a variable") << QStringLiteral(
        "<card id=\"a\"><p><a href=\"#b\">b</a></p></card>"
        "<card id=\"b\"><onevent type=\"onenterforward\"><refresh><setvar name=\"x\" value=\"привет\"/></refresh>"
        "</onevent><p>x=$(x)</p></card>") << "select" << QString() << " / x=привет / back" << "x=привет";
    // Returning to card a with back counts as entering it backward, so its onenterbackward sends
    // the agent straight on to c.
    QTest::newRow("onenterbackward") << QStringLiteral(
        "<card id=\"a\" onenterbackward=\"#c\"><p><a href=\"#b\">b</a></p></card>"
        "<card id=\"b\"><p>b</p></card><card id=\"c\"><p>c</p></card>") << "select back" << QString()
                                     << " / c / back" << QString();
    // The first anchor sets x=1 and opens b. After back, the second anchor sets y=2 and opens c,
    // which has newcontext. The expected x= y=2 shows the context is emptied before y is set.
    QTest::newRow("go with setvar, then newcontext") << QStringLiteral(
        "<card id=\"a\"><p><anchor>b<go href=\"#b\"><setvar name=\"x\" value=\"1\"/></go></anchor>"
        "<anchor>c<go href=\"#c\"><setvar name=\"y\" value=\"2\"/></go></anchor></p></card>"
        "<card id=\"b\"><p>x=$x</p></card><card id=\"c\" newcontext=\"true\"><p>x=$x y=$y</p></card>")
                                                     << "select back down select" << QString() << " / x= y=2"
                                                     << "x=|y=2";

    // Card a's options key, named menu, replaces the template's key of the same name, while help
    // and prev stay. Card b's prev is a noop, which removes the template's prev key there.
    const QString keys = QStringLiteral(
        "<template><do type=\"options\" name=\"menu\" label=\"Общее\"><go href=\"#b\"/></do>"
        "<do type=\"help\" label=\"Помощь\"><go href=\"#b\"/></do><do type=\"prev\"><prev/></do></template>"
        "<card id=\"a\"><do type=\"options\" name=\"menu\" label=\"Своё\"><go href=\"#c\"/></do><p>a</p></card>"
        "<card id=\"b\"><do type=\"prev\"><noop/></do><p>b</p></card><card id=\"c\"><p>c</p></card>");
    QTest::newRow("template key shadowed by the card's") << keys << "" << QString()
                                                         << " / a / keys: Своё, Помощь, Назад" << QString();
    // key:0 runs card a's own options key and goes to c. On c the template's label Общее shows
    // again, since c defines no key of its own.
    QTest::newRow("the card's key runs") << keys << "key:0" << QString()
                                         << " / c / keys: Общее, Помощь, Назад / back" << QString();
    QTest::newRow("noop hides the template's key") << keys << "key:1" << QString()
                                                   << " / b / keys: Общее, Помощь / back" << QString();

    // x holds "a b&в". :escape percent-encodes it as UTF-8, so в becomes %D0%B2. :unesc and :u
    // decode y's %20, and :noesc prints x raw. $$ gives a literal $, and the unclosed $( is left
    // as text.
    QTest::newRow("escape, unesc, noesc, $$") << QStringLiteral(
        "<card id=\"a\"><p><anchor>go<go href=\"#b\"><setvar name=\"x\" value=\"a b&amp;в\"/>"
        "<setvar name=\"y\" value=\"a%20b\"/></go></anchor></p></card>"
        "<card id=\"b\"><p>$(x:escape) $(x) $(y:unesc) $(y:u) $(x:noesc) $$x $(bad</p></card>")
                                              << "select" << QString()
                                              << " / a%20b%26%D0%B2 a b&в a b a b a b&в $x $(bad / back"
                                              << "x=a b&в";
    // The href #$(t) is read only when selected. By then the first anchor has set t=b and redrawn
    // card a, so the second link leads to b.
    QTest::newRow("variables in an address are escaped") << QStringLiteral(
        "<card id=\"a\"><p><anchor>go<go href=\"#a\"><setvar name=\"t\" value=\"b\"/></go></anchor>"
        "<a href=\"#$(t)\">ok</a></p></card><card id=\"b\"><p>b</p></card>")
                                                         << "select down select" << QString() << " / b / back"
                                                         << "t=b";

    // Focusables in order: 0 is code (format *N, value 1), and 1 is who (at most 3 characters, not
    // empty, password). 2 is the multiple select v with index variable i. 3 is the single select
    // one, whose first option has onpick.
    const QString form = QStringLiteral(
        "<card id=\"a\"><p>Код: <input name=\"code\" title=\"Код\" format=\"*N\" value=\"1\"/>"
        "Имя: <input name=\"who\" maxlength=\"3\" emptyok=\"false\" type=\"password\"/>"
        "<select name=\"v\" iname=\"i\" multiple=\"true\"><option value=\"a\">А</option>"
        "<optgroup title=\"g\"><option value=\"b\">Б</option><option value=\"c\">В</option></optgroup></select>"
        "<select name=\"one\"><option value=\"x\" onpick=\"#b\">Икс</option>"
        "<option value=\"y\">Игрек</option></select></p></card><card id=\"b\"><p>$v $one</p></card>");
    // Inputs show in braces and selects in angle brackets holding the chosen labels. The single
    // select without a value starts on its first option, so one=x, while the multiple select
    // starts empty.
    QTest::newRow("fields start from their values") << form << "" << QString()
                                                    << " / Код: {1}Имя: {}<><Икс>" << "code=1|v=|one=x";
    // "12a" is refused by *N, and the accepted "123" replaces the starting 1.
    QTest::newRow("*N refuses letters") << form << "refuse:0=12a input:0=123" << QString()
                                        << " / Код: {123}Имя: {}<><Икс>" << "code=123";
    // "abcd" exceeds maxlength 3, and an empty value breaks emptyok="false". The accepted "abc"
    // shows as three asterisks.
    QTest::newRow("maxlength, emptyok, password") << form << "refuse:1=abcd refuse:1= input:1=abc" << QString()
                                                  << " / Код: {1}Имя: {***}<><Икс>" << "who=abc";
    // Choosing indexes 2 and 0 shows labels in option order (А, В). v joins the values as "a;c",
    // and i holds the indexes from one: option 0 becomes 1 and option 2 becomes 3.
    QTest::newRow("multiple select fills its variable") << form << "choose:2=2,0" << QString()
                                                        << " / Код: {1}Имя: {}<А, В><Икс>" << "v=a;c|i=1;3";
    // Choosing option 0 of field 3 fires its onpick to b. There $v is empty and $one is x, so the
    // line reads " x".
    QTest::newRow("onpick of a single select") << form << "choose:3=0" << QString() << " / x / back"
                                               << "one=x";
    // ivalue counts options from one, so 2 picks Б and sets v=b.
    QTest::newRow("iname and ivalue choose") << QStringLiteral(
        "<card id=\"a\"><p><select name=\"v\" ivalue=\"2\"><option value=\"a\">А</option>"
        "<option value=\"b\">Б</option></select></p></card>") << "" << QString() << " / <Б>" << "v=b";

    const QString editable = QStringLiteral(
        "<card id=\"a\"><p><anchor>b<go href=\"#b\"><setvar name=\"x\" value=\"7\"/></go></anchor></p></card>"
        "<card id=\"b\"><p>Было $x</p></card>");
    // After select the agent is on b with x=7. reload keeps that card and the context, so the
    // edited word shows with the same 7.
    QTest::newRow("reload stays on the card") << editable << "select reload" << QString(editable).replace(QStringLiteral("Было"), QStringLiteral("Стало"))
                                              << " / Стало 7 / back" << "x=7";
    const QString broken = QStringLiteral("<card id=\"b\"><p>Снова $x</card>");
    // In the broken text, <p> is still open at </card>. The problem screen names the line and the
    // crossing tags, and x=7 survives the failed reload.
    QTest::newRow("reload of a broken text") << editable << "select reload" << broken
                                             << "Ошибка в колоде / Строка 4: / Теги пересекаются: <p> "
                                                "нужно закрыть раньше </card> / problem at 4"
                                             << "x=7";
    // mend restores the started text, so the agent is back on card b with x still 7.
    QTest::newRow("broken, then mended") << editable << "select reload mend" << broken << " / Было 7 / back"
                                         << "x=7";
    // The edited deck has no card b, so the agent shows its first card, z, and the context still
    // gives x=7.
    QTest::newRow("reload without the card: the first card")
        << editable << "select reload" << QStringLiteral("<card id=\"z\"><p>z $x</p></card>") << " / z 7" << "x=7";
    // A deck holding only a template shows the no-cards message, and neither select nor back
    // changes it.
    QTest::newRow("a deck without cards") << QStringLiteral("<template/>") << "select back" << QString()
                                          << " / В колоде нет ни одной карточки" << QString();
    // The empty edited column yields a deck without cards, and back from there keeps the no-cards
    // screen.
    QTest::newRow("reload to no cards: keys wait") << editable << "select reload back" << QString()
                                                   << " / В колоде нет ни одной карточки" << "x=7";
    // restart returns to the first card, whose anchor shows as [b], and empties the context, so x
    // reads empty.
    QTest::newRow("restart empties the context") << editable << "select restart" << QString() << " / [b]" << "x=";

    // select, back and key:0 all leave a broken deck's problem screen as it was.
    QTest::newRow("broken deck shows its first problem") << QStringLiteral(
        "<card id=\"a\">\n<p>a <b>b</p>\n</card>") << "select back key:0" << QString()
                                                 << "Ошибка в колоде / Строка 5: / Теги пересекаются: <b> нужно "
                                                    "закрыть раньше </p> / problem at 5"
                                                 << QString();
    QTest::newRow("missing card") << QStringLiteral("<card id=\"a\"><p><a href=\"#zz\">z</a></p></card>")
                                  << "select" << QString()
                                  << "Ошибка в колоде / В колоде нет карточки «zz» / keys: Назад / back / problem at 0"
                                  << QString();
    // back from that problem returns to card a as it was before.
    QTest::newRow("back from a problem") << QStringLiteral("<card id=\"a\"><p><a href=\"#zz\">z</a></p></card>")
                                         << "select back" << QString() << " / [z]" << QString();
    // The guard says why it stopped; C shows the card it stopped on.
    QTest::newRow("events that loop settle") << QStringLiteral(
        "<card id=\"a\" onenterforward=\"#b\"><p>a</p></card><card id=\"b\" onenterforward=\"#a\"><p>b</p></card>")
                                             << "back" << QString() << " / a / back" << QString();
}

void TestPhoneAgentDecks::decks()
{
    QFETCH(QString, body);
    QFETCH(QString, script);
    QFETCH(QString, edited);
    QFETCH(QString, screen);
    QFETCH(QString, variables);
    PhoneAgent agent;
    // Each row gets its own agent, so context and history cannot leak from one row to the next.
    agent.start(deck(body), QString());
    QString failure;
    // play is given deck(body) as well, the same text start received, so a mend step restores
    // exactly the starting deck.
    QVERIFY2(play(agent, script, deck(body), deck(edited), failure), qPrintable(failure));
    QCOMPARE(describe(agent.screen()), screen);
    // Only the variables named in the row are checked; any others may hold anything.
    for (const QString &pair : variables.split(u'|', Qt::SkipEmptyParts))
        QCOMPARE(agent.variable(pair.section(u'=', 0, 0)), pair.section(u'=', 1));
}

QTEST_GUILESS_MAIN(TestPhoneAgentDecks)
#include "tst_phone_agent_decks.moc"
