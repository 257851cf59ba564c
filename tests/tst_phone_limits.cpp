// The phone's bounds against hostile decks: a variable's value and a
// substitution stop at kLongestValue, a screen at kLargestScreen, a deck
// at kLargestDeck, the back history at kLongestHistory, nesting where the
// check stops it, and a step at its budget of work. The hostile decks run
// in a child process under a memory cap, so that a regression fails here
// instead of taking the machine's memory.
#include "HostileDecks.h"
#include "MemoryCap.h"
#include "check/core/WmlCheck.h"
#include "phone/core/PhoneAgent.h"
#include "phone/core/Variables.h"
#include "wml/core/WmlLimits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace phone;

namespace {

// Checks each bound the phone keeps against decks built to pass it. substitute() and Variables are
// tested directly, and PhoneAgent runs whole decks. Runs that could exhaust memory go through
// MemoryCap::run with kCap and kCpuSeconds. Its result tests false when nothing came back, so each
// slot checks it before reading. Inside the child, report() packs what the parent needs into one
// |-separated string, which the parent splits and reads by index.
constexpr qint64 kCap = 512LL << 20;  // address space the child may add
// Passed with kCap to MemoryCap::run as the child's CPU time cap.
constexpr int kCpuSeconds = 60;

QString deck(const QString &cards)
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n<wml>\n%1\n</wml>\n").arg(cards);
}

// The characters of everything a screen holds that the window lays out or
// keeps for its fields.
qsizetype laidOut(const Screen &screen)
{
    qsizetype size = screen.title.size();
    for (const Line &line : screen.lines) {
        for (const Item &item : line.items)
            size += item.text.size();
    }
    // Field strings and every option count too, since a card can carry size in attributes that its
    // lines never show.
    for (const Focusable &f : screen.focusables) {
        size += f.title.size() + f.name.size() + f.value.size() + f.format.size();
        for (const QString &option : f.options)
            size += option.size();
    }
    for (const SoftKey &key : screen.softKeys)
        size += key.type.size() + key.label.size();
    return size;
}

// What a capped child says of the agent after a hostile run.
QByteArray report(const PhoneAgent &agent, const QString &variable)
{
    // Fields by index: 0 title, 1 the variable's length, 2 laid-out size, 3 notices joined by /, 4
    // log joined by /, 5 line count.
    const Screen &screen = agent.screen();
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(screen.title)
        .arg(agent.variable(variable).size())
        .arg(laidOut(screen))
        .arg(screen.notices.join(u'/'))
        .arg(agent.log().join(u'/'))
        .arg(screen.lines.size())
        .toUtf8();
}

} // namespace

class TestPhoneLimits : public QObject
{
    Q_OBJECT

private slots:
    void substitutionStopsAtItsLimit_data();
    void substitutionStopsAtItsLimit();
    void expansionNeverAllocatesPastTheLimit();
    void variablesHoldTheirLimits();
    void hostileLoopsAreCut_data();
    void hostileLoopsAreCut();
    void screenStopsAtItsLimit_data();
    void screenStopsAtItsLimit();
    void largeDecksAreRefusedUnread();
    void aLinkToAHugeFileIsRefusedUnread();
    void historyIsBounded();
    void nestingAsTheCheckSays_data();
    void nestingAsTheCheckSays();
    void aStepPastItsBudgetLeavesNoTrace();
};

// Columns: text, v's value, whether it is an address (escaped), the limit in characters, the
// expected result and whether it was cut.
void TestPhoneLimits::substitutionStopsAtItsLimit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("address");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("cut");
    QTest::newRow("fits") << "a $(v) b" << "xyz" << false << 9 << "a xyz b" << false;
    QTest::newRow("exactly") << "$(v)$(v)" << "abc" << false << 6 << "abcabc" << false;
    // Three references of three letters would be 9 characters; the limit of 5 keeps abcab and
    // reports a cut.
    QTest::newRow("references multiply") << "$(v)$(v)$(v)" << "abc" << false << 5 << "abcab" << true;
    // The limit counts literal text as well as substituted values.
    QTest::newRow("plain text too") << "abcdef" << "" << false << 4 << "abcd" << true;
    // Dollars count against the limit too: six are cut to two.
    QTest::newRow("dollars") << "$$$$$$" << "" << false << 2 << "$$" << true;
    // In an address я escapes to the six characters %D1%8F. With a limit of 7, the space's %20
    // does not fit in the one character left, so the cut falls after a whole escape.
    QTest::newRow("an escape is never split") << "$(v)" << "я я" << true << 7 << "%D1%8F" << true;
    // Fifteen characters hold all of it: 6 + 3 + 6.
    QTest::newRow("escaped in full") << "$(v)" << "я я" << true << 15 << "%D1%8F%20%D1%8F" << false;
    // The emoji takes two UTF-16 units. A limit of 2 leaves room for a and only one unit, so the
    // whole pair is dropped, leaving a.
    QTest::newRow("a surrogate pair is never split") << "a$(v)" << QStringLiteral("\U0001F600b") << false << 2
                                                     << "a" << true;
    // A zero limit gives nothing and counts as a cut when there was something to give.
    QTest::newRow("nothing") << "$(v)" << "abc" << false << 0 << "" << true;
}

void TestPhoneLimits::substitutionStopsAtItsLimit()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    QFETCH(bool, address);
    QFETCH(int, limit);
    QFETCH(QString, result);
    QFETCH(bool, cut);
    Variables variables;
    variables.insert(QStringLiteral("v"), value);
    // wasCut starts opposite to the expected value, so the check proves that substitute wrote it.
    bool wasCut = !cut;
    QCOMPARE(substitute(text, variables, address ? Context::Address : Context::Text, limit, &wasCut), result);
    QCOMPARE(wasCut, cut);
}

// 200,000 references to a value at the limit would be 13 billion characters;
// the expansion stops at the limit and never asks for more room than that.
void TestPhoneLimits::expansionNeverAllocatesPastTheLimit()
{
    // The child reports each result's size and capacity. A capacity of at most kLongestValue shows
    // that no room was reserved for the full expansion.
    const auto answer = MemoryCap::run(kCap, kCpuSeconds, [] {
        Variables variables;
        variables.insert(QStringLiteral("v"), QString(kLongestValue, u'x'));
        const QString text = QStringLiteral("$(v)").repeated(200000);
        const QString plain = substitute(text, variables);
        // Escaping leaves x unchanged, so the escaped result also fills exactly to the limit.
        const QString escaped = substitute(text, variables, Context::Address);
        return QByteArray::number(plain.size()) + ' ' + QByteArray::number(plain.capacity()) + ' ' +
               QByteArray::number(escaped.size()) + ' ' + QByteArray::number(escaped.capacity());
    });
    QVERIFY(answer);
    const QList<QByteArray> sizes = answer->split(' ');
    QCOMPARE(sizes.value(0).toLongLong(), kLongestValue);
    QVERIFY2(sizes.value(1).toLongLong() <= kLongestValue, answer->constData());
    QCOMPARE(sizes.value(2).toLongLong(), kLongestValue);
    QVERIFY2(sizes.value(3).toLongLong() <= kLongestValue, answer->constData());
}

// insert cuts a value longer than kLongestValue and records the name with the kept length;
// takeCuts hands back those records and empties them.
void TestPhoneLimits::variablesHoldTheirLimits()
{
    Variables variables;
    variables.insert(QStringLiteral("a"), QString(kLongestValue + 10, u'a'));
    QCOMPARE(variables.value(QStringLiteral("a")).size(), kLongestValue);
    variables.insert(QStringLiteral("b"), QStringLiteral("short"), true);  // cut on its way here
    using Cuts = QList<std::pair<QString, qsizetype>>;
    // The third argument records b as cut even though it is short, with its length of 5.
    QCOMPARE(variables.takeCuts(), (Cuts{{QStringLiteral("a"), kLongestValue}, {QStringLiteral("b"), 5}}));
    QVERIFY(variables.takeCuts().isEmpty());
    // All of them together stop at the context's limit, a new value of an old name counted once.
    for (int i = 0; i < 40; ++i)
        variables.insert(QStringLiteral("v%1").arg(i), QString(kLongestValue, u'v'));
    // Forty full values pass the context's total, so later values do not fit and v39 is left
    // empty.
    QVERIFY(variables.size() <= kLargestContext);
    QVERIFY(!variables.takeCuts().isEmpty());
    QCOMPARE(variables.value(QStringLiteral("v39")), QString());
    const qsizetype full = variables.size();
    // Replacing v0 counts only its new value: the total falls by kLongestValue and rises by the
    // six letters of короче.
    variables.insert(QStringLiteral("v0"), QStringLiteral("короче"));
    QCOMPARE(variables.size(), full - kLongestValue + 6);
    // The room freed by v0 is enough for 100 characters, so v39 takes its value uncut.
    variables.insert(QStringLiteral("v39"), QString(100, u'z'));
    QCOMPARE(variables.value(QStringLiteral("v39")).size(), 100);
    QVERIFY(variables.takeCuts().isEmpty());
    variables.clear();
    QCOMPARE(variables.size(), 0);
}

// Each case names a hostile deck file, the number of timer ticks to run and the card title it
// should end on.
void TestPhoneLimits::hostileLoopsAreCut_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("title");
    // Before the limit: std::bad_alloc within seconds of the timer running.
    QTest::newRow("timer quadruples a variable") << "timer-quadruples.wml" << 40 << "Цикл";
    // Before the limit: ten million characters, the window frozen for minutes.
    QTest::newRow("twenty gos double a variable") << "go-chain-doubles.wml" << 0 << "Итог";
}

void TestPhoneLimits::hostileLoopsAreCut()
{
    QFETCH(QString, file);
    QFETCH(int, ticks);
    QFETCH(QString, title);
    const QString text = HostileDecks::file(file);
    QVERIFY(!text.isEmpty());
    // The agent lives only in the child; the parent sees nothing but the report string.
    const auto answer = MemoryCap::run(kCap, kCpuSeconds, [&] {
        PhoneAgent agent;
        agent.start(text, QString());
        for (int i = 0; i < ticks; ++i)
            agent.tick(1);
        return report(agent, QStringLiteral("v"));
    });
    QVERIFY(answer);
    const QStringList parts = QString::fromUtf8(*answer).split(u'|');
    QCOMPARE(parts.value(0), title);
    // The variable ends at exactly kLongestValue: it grew until it was cut, not stopped early.
    QCOMPARE(parts.value(1).toLongLong(), kLongestValue);
    QVERIFY(parts.value(2).toLongLong() <= kLargestScreen);
    const QString cut = QStringLiteral("Значение $(v) обрезано до 65536 знаков");
    // The cut is reported twice, among the screen's notices and in the agent's log.
    QVERIFY2(parts.value(3).contains(cut), qPrintable(parts.value(3)));
    QVERIFY2(parts.value(4).contains(cut), qPrintable(parts.value(4)));
}

// Card s sets v to a full-length value and goes to card c. Card c multiplies v in a different way
// for each case: text, line breaks, options, cells, fields, soft keys, empty links with long
// addresses, and the title.
void TestPhoneLimits::screenStopsAtItsLimit_data()
{
    QTest::addColumn<QString>("cards");
    const QString filled = QStringLiteral("<card id=\"s\"><onevent type=\"onenterforward\"><go href=\"#c\">"
                                          "<setvar name=\"v\" value=\"%1\"/></go></onevent></card>")
                               .arg(QString(kLongestValue, u'x'));
    const auto card = [&](const QString &body) { return filled + QStringLiteral("<card id=\"c\">%1</card>").arg(body); };
    QTest::newRow("text") << card(QStringLiteral("<p>$(v)</p>").repeated(1000));
    QTest::newRow("lines") << card(QStringLiteral("<p>") + QStringLiteral("<br/>").repeated(200000) + QStringLiteral("</p>"));
    QTest::newRow("options") << card(QStringLiteral("<p><select name=\"s\" multiple=\"true\" ivalue=\"%1\">%2</select></p>")
                                         .arg(QStringLiteral("1;").repeated(1000),
                                              QStringLiteral("<option value=\"$(v)\">$(v)</option>").repeated(1000)));
    // The columns attribute asks for far more cells than are given; the screen must still stay
    // within its limit.
    QTest::newRow("cells") << card(QStringLiteral("<p><table columns=\"999999999\"><tr>%1</tr></table></p>")
                                       .arg(QStringLiteral("<td>$(v)</td>").repeated(1000)));
    QTest::newRow("fields") << card(QStringLiteral("<p>%1</p>").arg(
                                   QStringLiteral("<input name=\"n\" title=\"$(v)\" format=\"$(v)\" value=\"$(v)\"/>").repeated(1000)));
    QTest::newRow("keys") << card(QStringLiteral("<do type=\"k$(v)\" label=\"$(v)\"><go href=\"#c\"/></do>").repeated(1000));
    // Thirty empty links, each with a 60,000-character address, so any size comes only from what
    // the screen keeps for them.
    QTest::newRow("links without words") << card(QStringLiteral("<p>%1</p>").arg(
                                                QStringLiteral("<a href=\"#c%1\"></a>").arg(QString(60000, u'h')).repeated(30)));
    // The title alone holds two full values, which tests the title's share of laidOut.
    QTest::newRow("a long title") << card(QStringLiteral("<p>x</p>")).replace(QStringLiteral("<card id=\"c\">"),
                                                                         QStringLiteral("<card id=\"c\" title=\"$(v)$(v)\">"));
}

// Whatever the card holds, the screen takes at most kLargestScreen of it and says it cut the rest.
void TestPhoneLimits::screenStopsAtItsLimit()
{
    QFETCH(QString, cards);
    const QString text = deck(cards);
    // lastWork is appended as field 6 so that the drawing's work can be compared with the deck's
    // size.
    const auto answer = MemoryCap::run(kCap, kCpuSeconds, [&] {
        PhoneAgent agent;
        agent.start(text, QString());
        return report(agent, QStringLiteral("v")) + '|' + QByteArray::number(agent.lastWork());
    });
    QVERIFY(answer);
    const QStringList parts = QString::fromUtf8(*answer).split(u'|');
    QVERIFY2(parts.value(2).toLongLong() <= kLargestScreen, qPrintable(parts.value(2)));
    QVERIFY2(parts.value(5).toLongLong() <= kLargestScreen, qPrintable(parts.value(5)));
    QVERIFY2(parts.value(3).contains(QStringLiteral("Карточка обрезана")), qPrintable(parts.value(3)));
    // The work of drawing follows what is shown, not what the card asks for.
    QVERIFY2(parts.value(6).toLongLong() < 40 * kLongestValue + 4 * text.size(), qPrintable(parts.value(6)));
}

// DeckText measures the text when it is built. A deck over the limit keeps no UTF-8, so it is
// never parsed.
void TestPhoneLimits::largeDecksAreRefusedUnread()
{
    const QString small = deck(QStringLiteral("<card id=\"a\"><p><a href=\"#b\">к b</a></p></card>"
                                              "<card id=\"b\"><p>b</p></card>"));
    // Three million ж, two UTF-8 bytes each, far pass the 2048 KB limit.
    const QString large = deck(QStringLiteral("<card id=\"a\"><p>%1</p></card>").arg(QString(3 * 1024 * 1024, u'ж')));
    const DeckText given(large);
    QVERIFY(given.tooLarge());
    QVERIFY(given.utf8().isEmpty());  // only its size is kept
    PhoneAgent agent;
    agent.start(given, QString());
    QCOMPARE(agent.screen().state, Screen::State::Problem);
    // The size shown rounds up to whole KB: (size + 1023) / 1024, so 1025 bytes would show as 2.
    QCOMPARE(agent.screen().lines.last().items.first().text,
             QStringLiteral("Колода слишком велика: %1 КБ. Телефон берёт колоды не больше 2048 КБ")
                 .arg((given.size() + 1023) / 1024));
    QCOMPARE(agent.log(), QStringList{QStringLiteral("Колода не прочитана: она больше 2048 КБ")});
    // Edited to a size that runs, then too large again: the card and the history wait.
    agent.start(small, QString());
    agent.select();
    QCOMPARE(agent.screen().lines.first().items.first().text, QStringLiteral("b"));
    // tooLargeOf makes a DeckText that reports a size without any text, here one byte over
    // kLargestDeck.
    agent.reload(DeckText::tooLargeOf(kLargestDeck + 1));
    QCOMPARE(agent.screen().state, Screen::State::Problem);
    // Reloading the small deck brings back card b with its history, so the problem screen cleared
    // neither.
    agent.reload(small);
    QCOMPARE(agent.screen().lines.first().items.first().text, QStringLiteral("b"));
    QVERIFY(agent.screen().canGoBack);
}

// A link to a file of 600 MB (sparse: no disk taken) is measured, not read.
void TestPhoneLimits::aLinkToAHugeFileIsRefusedUnread()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString huge = folder.filePath(QStringLiteral("huge.wml"));
    QFile file(huge);
    // resize sets the length without writing data, so there is size but no content to read.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(600LL << 20));
    file.close();
    const QString main = folder.filePath(QStringLiteral("main.wml"));
    const QString text = deck(QStringLiteral("<card id=\"m\"><p><a href=\"huge.wml\">туда</a></p></card>"));
    // A 256 MiB cap, half the other children's, would be exceeded if the 600 MB file were read
    // into memory.
    const auto answer = MemoryCap::run(256LL << 20, kCpuSeconds, [&] {
        PhoneAgent agent;
        agent.start(text, main);
        agent.select();
        QStringList lines;
        for (const Line &line : agent.screen().lines)
            lines << line.items.value(0).text;
        return (lines.join(u'/') + u'|' + agent.log().join(u'/')).toUtf8();
    });
    QVERIFY(answer);
    // 600 MB is 614400 KB (600 × 1024). The log names the file by its cleaned path, so the
    // expected text uses cleanPath.
    QCOMPARE(QString::fromUtf8(*answer),
             QStringLiteral("huge.wml/Колода слишком велика: 614400 КБ. Телефон берёт колоды не больше 2048 КБ|"
                            "Колода %1 не прочитана: она больше 2048 КБ").arg(QDir::cleanPath(huge)));
}

// Each select follows #a to the same card and adds a history entry; 1000 of them exceed
// kLongestHistory.
void TestPhoneLimits::historyIsBounded()
{
    PhoneAgent agent;
    agent.start(deck(QStringLiteral("<card id=\"a\"><p><a href=\"#a\">снова</a></p></card>")), QString());
    for (int i = 0; i < 1000; ++i)
        agent.select();
    std::size_t backs = 0;
    // Goes back until canGoBack is false. The count is capped at 1000 so that a history without a
    // bound fails instead of hanging.
    for (; agent.screen().canGoBack && backs < 1000; ++backs)
        agent.back();
    // One fewer than kLongestHistory, because the card on show takes one place.
    QCOMPARE(backs, kLongestHistory - 1);
}

void TestPhoneLimits::nestingAsTheCheckSays_data()
{
    QTest::addColumn<int>("depth");  // of the deepest element, <wml> being 1
    QTest::addColumn<bool>("runs");
    QTest::newRow("at the limit") << WmlLimits::deepestNesting << true;
    QTest::newRow("one deeper") << WmlLimits::deepestNesting + 1 << false;
    QTest::newRow("far deeper") << 10000 << false;
}

// The phone refuses exactly the decks the check says are nested too deep,
// in the same words, on the same line.
void TestPhoneLimits::nestingAsTheCheckSays()
{
    QFETCH(int, depth);
    QFETCH(bool, runs);
    const int inner = depth - 3;  // inside <wml>, <card> and <p>
    const QString text = QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.2//EN\" "
                                        "\"http://www.wapforum.org/DTD/wml12.dtd\">\n<wml>\n<card id=\"a\">\n<p>\n") +
                         QStringLiteral("<b>\n").repeated(inner) + QStringLiteral("x") +
                         QStringLiteral("</b>").repeated(inner) + QStringLiteral("</p></card></wml>");
    PhoneAgent agent;
    agent.start(text, QString());
    // checkMarkup reads the same bytes, so the agent's problem line can be compared with the
    // check's.
    const QList<Problem> problems = WmlCheck::checkMarkup(text.toUtf8());
    const auto tooDeep = std::find_if(problems.begin(), problems.end(),
                                      [](const Problem &p) { return p.message == WmlLimits::tooDeep(); });
    if (runs) {
        QCOMPARE(agent.screen().state, Screen::State::Card);
        QCOMPARE(agent.screen().lines.first().items.first().text, QStringLiteral("x"));
        // At the limit the check reports nothing too deep either.
        QVERIFY(tooDeep == problems.end());
        return;
    }
    QCOMPARE(agent.screen().state, Screen::State::Problem);
    QVERIFY(tooDeep != problems.end());
    QCOMPARE(agent.screen().problemLine, tooDeep->line);
    QCOMPARE(agent.screen().lines.last().items.first().text, WmlLimits::tooDeep());
    QCOMPARE(tooDeep->line, WmlLimits::deepestNesting + 3);
}

// A trial step stops at its budget, or before reading a file, and the state
// is as before it; outside a trial, a step past its budget is given up with a notice.
void TestPhoneLimits::aStepPastItsBudgetLeavesNoTrace()
{
    QTemporaryDir folder;
    const QString other = folder.filePath(QStringLiteral("other.wml"));
    QFile file(other);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(deck(QStringLiteral("<card id=\"o\" title=\"Другая\"><p>o</p></card>")).toUtf8());
    file.close();
    const QString main = folder.filePath(QStringLiteral("main.wml"));
    PhoneAgent agent;
    agent.start(deck(QStringLiteral("<card id=\"m\" title=\"Главная\"><p><a href=\"other.wml\">туда</a>"
                                    "<a href=\"#m\">сюда</a></p></card>")),
                main);
    // A budget of 262,144 units of work for each step.
    constexpr qint64 kTrial = qint64(1) << 18;
    // true makes these trial steps.
    agent.setWorkLimit({kTrial, true, nullptr});
    // Following other.wml would read a file, so the trial stops with Files and the main card
    // stays.
    agent.select();
    QCOMPARE(agent.stopped(), std::optional(StepStopped::Why::Files));
    QCOMPARE(agent.screen().title, QStringLiteral("Главная"));
    // Starting a new deck is a step too. Past its budget it stops with Budget, and the old deck's
    // main card stays.
    agent.start(HostileDecks::file(QStringLiteral("go-chain-doubles.wml")), QString());
    QCOMPARE(agent.stopped(), std::optional(StepStopped::Why::Budget));
    QCOMPARE(agent.screen().title, QStringLiteral("Главная"));
    // Stopped soon after its budget: one substitution at most went past it.
    QVERIFY(agent.lastWork() > kTrial);
    // The bound allows three full values' worth of work past the budget.
    QVERIFY(agent.lastWork() <= kTrial + 3 * kLongestValue);
    agent.focusNext();  // costs nothing: done
    QVERIFY(!agent.stopped());
    // focusNext moved from the first link to the second, index 1.
    QCOMPARE(agent.screen().focused, 1);

    // Outside a trial the same deck is not undone; it is given up with a Problem screen.
    agent.setWorkLimit({kTrial, false, nullptr});
    agent.start(HostileDecks::file(QStringLiteral("go-chain-doubles.wml")), QString());
    QVERIFY(!agent.stopped());
    QCOMPARE(agent.screen().state, Screen::State::Problem);
    QVERIFY(agent.screen().lines.last().items.first().text.contains(QStringLiteral("слишком много работы")));
    // Back leaves the notice for the main card, with the focus where the trial steps left it.
    agent.back();
    QCOMPARE(agent.screen().title, QStringLiteral("Главная"));
    QCOMPARE(agent.screen().focused, 1);
}

QTEST_GUILESS_MAIN(TestPhoneLimits)
#include "tst_phone_limits.moc"
