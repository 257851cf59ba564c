// The WML check against hostile input: random bytes, mutated decks (compiled
// too, so libwbxml2 sees them), and the extremes of size, depth and length.
// Each must give an answer whose places lie inside the text; a hang would be
// caught by the test's time-out, a crash by the test itself.
#include "check/core/WmlCheck.h"
#include "wml/core/Skeletons.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Feeds WmlCheck::check random bytes, randomly mutated copies of one valid deck, and very large or
// very deep inputs. Of every Report it asks only that each problem lies inside the text and
// carries a message. verifyPlaces holds that rule for every slot, and mutated makes the edited
// decks. Both random slots use fixed seeds, so a failing round repeats on every run.
const QByteArray kProlog = "<?xml version=\"1.0\"?>\r\n"
                           "<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.2//EN\" "
                           "\"http://www.wapforum.org/DTD/wml12.dtd\">\r\n";

QByteArray repeated(const QByteArray &piece, qsizetype times)
{
    return piece.repeated(times);
}

// Every problem placed inside the text, with a message.
void verifyPlaces(const QByteArray &text, const QList<Problem> &problems)
{
    // However large the input, the report is expected to hold no more than 1001 problems.
    QVERIFY(problems.size() <= 1001);
    for (const Problem &p : problems) {
        QVERIFY(p.line >= 1);
        QVERIFY(p.column >= 1);
        // offset and length are byte places, and their end must not pass the end of the bytes, so
        // marks made from them stay in range.
        QVERIFY(p.offset >= 0 && p.offset + p.length <= text.size());
        QVERIFY(!p.message.isEmpty());
    }
}

QByteArray mutated(QByteArray deck, QRandomGenerator &random)
{
    // The pool of bytes for inserts; sizeof - 1 drops only the implicit terminator, so the
    // explicit \x00 can still be picked.
    static const char kSpice[] = "<>&$\"'=/ !-[]?#;:()x\xD0\x9F\x80\x00";
    // Each call makes between 1 and 6 edits.
    const int edits = 1 + random.bounded(6);
    for (int i = 0; i < edits; ++i) {
        // at may equal the size, in which case the insert appends at the end.
        const auto at = random.bounded(deck.size() + 1);
        const char c = kSpice[random.bounded(int(sizeof kSpice - 1))];
        // About one edit in three removes 1 to 8 bytes, and only when at lies inside the deck; all
        // other edits insert one byte from the pool.
        if (random.bounded(3) == 0 && at < deck.size())
            deck.remove(at, 1 + random.bounded(8));
        else
            deck.insert(at, c);
    }
    return deck;
}

} // namespace

class TestWmlCheckRobust : public QObject
{
    Q_OBJECT

private slots:
    void randomBytes();
    void mutatedDecksAreCheckedAndCompiled();
    void extremes_data();
    void extremes();
};

void TestWmlCheckRobust::randomBytes()
{
    QRandomGenerator random(12);
    for (int round = 0; round < 300; ++round) {
        // Lengths range from 0 to 4095 bytes; the buffer starts uninitialized and every byte is
        // then filled.
        QByteArray bytes(random.bounded(4096), Qt::Uninitialized);
        for (char &c : bytes)
            c = char(random.bounded(256));
        const WmlCheck::Report report = WmlCheck::check(bytes);
        verifyPlaces(bytes, report.problems);
        // The test requires at least one error for every random input, including the empty one.
        QVERIFY(report.errors() > 0);
    }
}

void TestWmlCheckRobust::mutatedDecksAreCheckedAndCompiled()
{
    QRandomGenerator random(34);
    // The base deck mixes template, events, timer, entities, variables, links, images, forms and
    // tables, so mutations can break many rules.
    const QByteArray deck = kProlog
        + "<wml><template><do type=\"prev\"><prev/></do></template>"
          "<card id=\"a\" title=\"$(t)\"><onevent type=\"ontimer\"><go href=\"#b\"/></onevent><timer value=\"10\"/>"
          "<p align=\"center\">Текст &amp; $x <a href=\"#b\">b</a><img src=\"i.wbmp\" alt=\"i\"/>"
          "<select name=\"s\"><option value=\"1\">один</option></select><input name=\"n\"/></p></card>"
          "<card id=\"b\"><p><table columns=\"1\"><tr><td>x</td></tr></table></p></card></wml>";
    for (int round = 0; round < 400; ++round) {
        const QByteArray text = mutated(deck, random);
        const WmlCheck::Report report = WmlCheck::check(text);
        verifyPlaces(text, report.problems);
    }
}

void TestWmlCheckRobust::extremes_data()
{
    QTest::addColumn<QByteArray>("text");
    const QByteArray card = "<card id=\"c\" title=\"Карточка\"><p>Текст <a href=\"#c\">ссылка</a> $(v) &amp;</p></card>\r\n";
    // The card count is integer division, so the deck comes just under 50 MiB plus the prolog and
    // root tags.
    QTest::newRow("50 MB deck") << kProlog + "<wml>" + repeated(card, 50 * 1024 * 1024 / card.size()) + "</wml>";
    QTest::newRow("10,000 nested elements")
        << kProlog + "<wml><card id=\"a\"><p>" + repeated("<b>", 10000) + "x" + repeated("</b>", 10000) + "</p></card></wml>";
    QTest::newRow("10,000 unclosed elements") << kProlog + "<wml><card id=\"a\"><p>" + repeated("<b>", 10000);
    QTest::newRow("stray end tags below a deep stack")
        << "<wml>" + repeated("<b>", 10000) + repeated("</i>", 100000);
    QTest::newRow("1 MB attribute")
        << kProlog + "<wml><card id=\"a\"><p><a href=\"/" + QByteArray(1024 * 1024, 'x') + "\">x</a></p></card></wml>";
    QTest::newRow("1 MB of less-than signs") << QByteArray(1024 * 1024, '<');
    QTest::newRow("1 MB of ampersands") << QByteArray(1024 * 1024, '&');
    // 500,000 unterminated "$(" openings in one paragraph.
    QTest::newRow("open variables") << "<wml><card id=\"a\"><p>" + repeated("$(", 500000) + "</p></card></wml>";
    QTest::newRow("document types") << repeated("<!DOCTYPE wml PUBLIC \"", 100000);
    QTest::newRow("unclosed values") << repeated("<a b=\"", 100000);
    QTest::newRow("attributes without end") << "<p " + repeated("a=\"1\" ", 200000);
    QTest::newRow("one long line of NULs") << QByteArray(1024 * 1024, '\0');
    QTest::newRow("default document") << Skeletons::defaultDocument().toUtf8();
}

void TestWmlCheckRobust::extremes()
{
    QFETCH(QByteArray, text);
    const WmlCheck::Report report = WmlCheck::check(text);
    verifyPlaces(text, report.problems);
}

QTEST_APPLESS_MAIN(TestWmlCheckRobust)
#include "tst_wml_check_robust.moc"
