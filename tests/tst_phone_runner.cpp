// The phone's runner: what keeps the interface thread answering. A step
// within the trial budget is done at once; a heavier one, or one that reads
// a file, is handed to the worker and the caller goes on before any of its
// work is done (told by the runner being busy and the phone unchanged when
// the call returns, not by a clock); a deck given anew takes the place of one
// still running. The hostile decks run under a cap on this process's memory.
#include "HostileDecks.h"
#include "MemoryCap.h"
#include "phone/core/PhoneRunner.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace phone;

namespace {

QString deck(const QString &cards) { return QStringLiteral("<wml>%1</wml>").arg(cards); }

const QString kSmall = deck(QStringLiteral("<card id=\"a\" title=\"Первая\"><p><a href=\"#b\">b</a> <a href=\"#c\">c</a></p>"
                                           "</card><card id=\"b\" title=\"B\"><p>b</p></card>"
                                           "<card id=\"c\" title=\"C\"><p>c</p></card>"));

// One tag of 100,000 attributes: the scanner once looked through all the
// earlier ones for each, and did so on the interface thread.
QString manyAttributes()
{
    return deck(QStringLiteral("<card id=\"a\" title=\"Атрибуты\"><p><b%1>x</b></p></card>")
                    .arg(HostileDecks::attributes(100000)));
}

// A deck just under the size a phone takes.
QString largest()
{
    const QString card = QStringLiteral("<card id=\"c%1\" title=\"Карта\"><p>Текст карты <a href=\"#c0\">ссылка</a></p></card>\n");
    QString cards;
    for (int i = 0; (cards.size() + card.size()) * 2 < kLargestDeck; ++i)
        cards += card.arg(i);
    return deck(cards);
}

} // namespace

class TestPhoneRunner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lightStepsAreDoneAtOnce();
    void heavyStepsGoToTheWorker_data();
    void heavyStepsGoToTheWorker();
    void aTimerLoopStaysLight();
    void aDeckGivenAnewTakesThePlaceOfOneRunning();
    void keysWaitForTheStepBeforeThem();
    void aStepThatAsksTooMuchIsGivenUp();
    void destroyedWhileAStepRuns();
};

void TestPhoneRunner::initTestCase()
{
    QVERIFY(MemoryCap::capThisProcess(2LL << 30));
}

void TestPhoneRunner::lightStepsAreDoneAtOnce()
{
    PhoneRunner runner;
    QSignalSpy changed(&runner, &PhoneRunner::changed);
    runner.give([](PhoneAgent &agent) { agent.start(kSmall, QString()); });
    QVERIFY(!runner.busy());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(runner.agent().screen().title, QStringLiteral("Первая"));
    runner.press([](PhoneAgent &agent) { agent.focusNext(); });
    runner.press([](PhoneAgent &agent) { agent.select(); });
    QCOMPARE(changed.size(), 3);
    QCOMPARE(runner.agent().screen().title, QStringLiteral("C"));
}

void TestPhoneRunner::heavyStepsGoToTheWorker_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("twenty gos doubling a variable") << HostileDecks::file(QStringLiteral("go-chain-doubles.wml")) << "Итог";
    QTest::newRow("100,000 attributes") << manyAttributes() << "Атрибуты";
    QTest::newRow("the largest deck taken") << largest() << "Карта";
}

// The call returns with the runner busy and the phone as it was: the work is
// not done on the calling thread. Its result comes through changed().
void TestPhoneRunner::heavyStepsGoToTheWorker()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    PhoneRunner runner;
    QSignalSpy changed(&runner, &PhoneRunner::changed);
    runner.give([](PhoneAgent &agent) { agent.start(kSmall, QString()); });
    runner.give([text](PhoneAgent &agent) { agent.start(text, QString()); });
    QVERIFY(runner.busy());
    QCOMPARE(runner.agent().screen().title, QStringLiteral("Первая"));
    QVERIFY(changed.wait(20000));
    QCOMPARE(changed.size(), 2);
    QVERIFY(!runner.busy());
    QCOMPARE(runner.agent().screen().title, title);
    QVERIFY(runner.agent().lastWork() > PhoneRunner::kTrialWork);
}

// Cut at the limit, each round of the loop is light enough to be done at once.
void TestPhoneRunner::aTimerLoopStaysLight()
{
    PhoneRunner runner;
    runner.give([](PhoneAgent &agent) { agent.start(HostileDecks::file(QStringLiteral("timer-quadruples.wml")), QString()); });
    for (int i = 0; i < 40; ++i) {
        runner.press([](PhoneAgent &agent) { agent.tick(1); });
        QVERIFY(!runner.busy());
        QVERIFY(runner.agent().lastWork() <= PhoneRunner::kTrialWork);
    }
    QCOMPARE(runner.agent().variable(QStringLiteral("v")).size(), kLongestValue);
}

void TestPhoneRunner::aDeckGivenAnewTakesThePlaceOfOneRunning()
{
    PhoneRunner runner;
    runner.setTrialWork(0);
    QSignalSpy changed(&runner, &PhoneRunner::changed);
    const QString hostile = HostileDecks::file(QStringLiteral("go-chain-doubles.wml"));
    runner.give([hostile](PhoneAgent &agent) { agent.start(hostile, QString()); });
    QVERIFY(runner.busy());
    runner.give([](PhoneAgent &agent) { agent.start(kSmall, QString()); });
    runner.give([](PhoneAgent &agent) { agent.reload(kSmall); });
    QVERIFY(changed.wait(20000));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(runner.agent().screen().title, QStringLiteral("Первая"));
    QVERIFY(!runner.busy());
    // The hostile run's result, if it ever came, was dropped.
    QTest::qWait(0);
    QCOMPARE(changed.size(), 1);
}

void TestPhoneRunner::keysWaitForTheStepBeforeThem()
{
    QTemporaryDir folder;
    const QString other = folder.filePath(QStringLiteral("other.wml"));
    QFile file(other);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(deck(QStringLiteral("<card id=\"o\" title=\"Другая\"><p><a href=\"#p\">p</a></p></card>"
                                   "<card id=\"p\" title=\"П\"><p>p</p></card>"))
                   .toUtf8());
    file.close();
    PhoneRunner runner;
    QSignalSpy changed(&runner, &PhoneRunner::changed);
    runner.give([&](PhoneAgent &agent) {
        agent.start(deck(QStringLiteral("<card id=\"m\"><p><a href=\"other.wml\">туда</a></p></card>")),
                    folder.filePath(QStringLiteral("main.wml")));
    });
    // The other deck is read on the worker; the keys after it wait their turn.
    runner.press([](PhoneAgent &agent) { agent.select(); });
    QVERIFY(runner.busy());
    runner.press([](PhoneAgent &agent) { agent.select(); });
    QTRY_VERIFY_WITH_TIMEOUT(!runner.busy(), 20000);
    QCOMPARE(runner.agent().screen().title, QStringLiteral("П"));
    QCOMPARE(changed.size(), 3);
}

// Each of 20,000 options matched against a variable of the longest value:
// past the most work a step may do, the phone gives the step up.
void TestPhoneRunner::aStepThatAsksTooMuchIsGivenUp()
{
    const QString cards = QStringLiteral("<card id=\"s\"><onevent type=\"onenterforward\"><go href=\"#c\">"
                                         "<setvar name=\"v\" value=\"%1\"/></go></onevent></card>"
                                         "<card id=\"c\"><p><select name=\"v\">%2</select></p></card>")
                              .arg(QString(kLongestValue, u'x'),
                                   QStringLiteral("<option value=\"$(v)\">o</option>").repeated(20000));
    PhoneRunner runner;
    QSignalSpy changed(&runner, &PhoneRunner::changed);
    runner.give([](PhoneAgent &agent) { agent.start(kSmall, QString()); });
    runner.press([](PhoneAgent &agent) { agent.select(); });
    runner.give([text = deck(cards)](PhoneAgent &agent) { agent.start(text, QString()); });
    QVERIFY(runner.busy());
    QVERIFY(changed.wait(60000));
    QCOMPARE(runner.agent().screen().state, Screen::State::Problem);
    QVERIFY(runner.agent().screen().lines.last().items.first().text.contains(QStringLiteral("слишком много работы")));
    QVERIFY(runner.agent().lastWork() > kMostWork);
    QCOMPARE(runner.agent().log().last(), runner.agent().screen().lines.last().items.first().text);
    runner.press([](PhoneAgent &agent) { agent.back(); });
    QCOMPARE(runner.agent().screen().title, QStringLiteral("B"));
}

void TestPhoneRunner::destroyedWhileAStepRuns()
{
    auto runner = std::make_unique<PhoneRunner>();
    runner->setTrialWork(0);
    const QString hostile = HostileDecks::file(QStringLiteral("timer-quadruples.wml"));
    runner->give([hostile](PhoneAgent &agent) { agent.start(hostile, QString()); });
    QVERIFY(runner->busy());
    runner.reset();
    QTest::qWait(0);
}

QTEST_GUILESS_MAIN(TestPhoneRunner)
#include "tst_phone_runner.moc"
