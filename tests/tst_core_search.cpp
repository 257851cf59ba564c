// The search engine behind find and replace, and the go-to-line entry rules.
#include "find/core/LineJump.h"
#include "text/core/TextSearch.h"

#include <QTest>

#include <limits>

using TextSearch::Options;
using TextSearch::Searcher;

class TstCoreSearch : public QObject
{
    Q_OBJECT

private slots:
    void walksThroughEveryOccurrence_data();
    void walksThroughEveryOccurrence();
    void bytesThatAreNoCharacterBoundNoWord();
    void emptyPatternFindsNothing();
    void replaceAll_data();
    void replaceAll();
    void replaceAllOfManyOccurrences();
    void lineNumbers_data();
    void lineNumbers();
    void targetLines_data();
    void targetLines();
};

namespace {

using Starts = QList<int>;

// A byte offset into the UTF-8 form of `text` as a character index of `text`.
int characterIndex(const QByteArray &utf8, qsizetype offset)
{
    // QString::size counts the UTF-16 units of the decoded prefix. Example: in "Текст, текст" each
    // Cyrillic letter takes two UTF-8 bytes, so byte offset 12 (ten letter bytes, then the comma
    // and the space) maps to index 7, where the second word starts.
    return int(QString::fromUtf8(utf8.left(offset)).size());
}

} // namespace

// Each row lists the expected starts as character indexes, not byte offsets, so rows with two-byte
// letters read the same way as Latin ones.
void TstCoreSearch::walksThroughEveryOccurrence_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<Starts>("starts");

    // Each word is three letters and a space, so ignoring case the starts are 0, 4, 8 and 12.
    const QString latin = QStringLiteral("Tag tag TAG tAg");
    QTest::newRow("either case") << latin << QStringLiteral("tag") << false << false << Starts{0, 4, 8, 12};
    QTest::newRow("matching case") << latin << QStringLiteral("tag") << true << false << Starts{4};
    // The five-letter word and ", " put the second word at 7; that word and the two-character CR
    // LF put the third at 14.
    const QString cyrillic = QString::fromUtf8("Текст, текст\r\nТЕКСТ");
    QTest::newRow("Cyrillic in either case") << cyrillic << QString::fromUtf8("тЕкСт") << false << false
                                             << Starts{0, 7, 14};
    QTest::newRow("Cyrillic matching case") << cyrillic << QString::fromUtf8("Текст") << true << false << Starts{0};
    QTest::newRow("Cyrillic lower case only") << cyrillic << QString::fromUtf8("текст") << true << false
                                              << Starts{7};
    // Ignoring case joins Ё and ё but not е, so the word at 6 is not matched.
    QTest::newRow("yo folds") << QString::fromUtf8("Ёж ёЖ еж") << QString::fromUtf8("ёж") << false << false
                              << Starts{0, 3};
    // The Kelvin sign is three UTF-8 bytes yet matches the one-byte pattern k, so a match's byte
    // length can differ from the pattern's; the starts are 0, 2 and 4.
    QTest::newRow("Kelvin sign folds to k") << QString::fromUtf8("K k \u212A") << QStringLiteral("k") << false << false
                                            << Starts{0, 2, 4};
    // The two-byte long s matches s, so "ſa" counts as "sa", and the other words begin at
    // characters 3 and 6.
    QTest::newRow("long s, two bytes, folds to s") << QString::fromUtf8("\u017Fa sa Sa") << QStringLiteral("sA")
                                                   << false << false << Starts{0, 3, 6};
    // The search looks for the pattern's rarest character first and steps back to the start.
    QTest::newRow("rarer character later in the pattern") << QString::fromUtf8("ſx sx Sx ss ss ss sss")
                                                          << QStringLiteral("SX") << false << false << Starts{0, 3, 6};
    // Underscore is a word character, so "sq_" fails the whole-word rule, as do "ssq" and "xsq";
    // only the last word, at 12, is left.
    QTest::newRow("rarer character, whole words") << QString::fromUtf8("ssq xsq sq_ sq")
                                                  << QStringLiteral("sq") << true << true << Starts{12};
    // The starts are cat 0, the cat in scat 5, cat_ 9, cat1 14, the cat in "(cat)" 20 and Cat 25.
    const QString words = QStringLiteral("cat scat cat_ cat1 (cat) Cat");
    QTest::newRow("inside words") << words << QStringLiteral("cat") << true << false << Starts{0, 5, 9, 14, 20};
    // Underscore and digit join a word and parentheses do not, so only 0 and 20 stand alone; Cat
    // at 25 also needs case to be ignored.
    QTest::newRow("whole words") << words << QStringLiteral("cat") << true << true << Starts{0, 20};
    QTest::newRow("whole words in either case") << words << QStringLiteral("cat") << false << true
                                                << Starts{0, 20, 25};
    // Counting each guillemet as one character, the starts are 0, 4 (котик), 11 (inside скот), 16
    // (Кот) and 21.
    const QString russian = QString::fromUtf8("кот котик скот «Кот» кот");
    QTest::newRow("Cyrillic inside words") << russian << QString::fromUtf8("кот") << false << false
                                           << Starts{0, 4, 11, 16, 21};
    QTest::newRow("Cyrillic whole words") << russian << QString::fromUtf8("кот") << false << true
                                          << Starts{0, 16, 21};
    // A digit on either side joins the word, so only the last a, at 6, stands alone.
    QTest::newRow("digits bound no word") << QStringLiteral("a1 1a a") << QStringLiteral("a") << false << true
                                          << Starts{6};
    // Searching resumes at the previous end, so the overlapping occurrence at 1 is skipped.
    QTest::newRow("occurrences never overlap") << QStringLiteral("aaaa") << QStringLiteral("aa") << false << false
                                               << Starts{0, 2};
    QTest::newRow("not found") << QString::fromUtf8("<p>Текст</p>") << QStringLiteral("tekst") << false << false
                               << Starts{};
}

// Each row is checked three ways, with next, previous and one Scan, and all three must give the
// same ascending starts.
void TstCoreSearch::walksThroughEveryOccurrence()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(Starts, starts);

    // The searcher works on UTF-8 bytes, so every start and end below is a byte offset until
    // characterIndex converts it.
    const QByteArray utf8 = text.toUtf8();
    const Searcher searcher(pattern.toUtf8(), Options{matchCase, wholeWord});

    // Forward, each search starting where the last occurrence ended.
    Starts forward;
    // Restarting at m.end rather than one byte past m.start keeps occurrences from overlapping;
    // the loop stops when next reports nothing found.
    for (auto m = searcher.next(utf8, 0); m.found(); m = searcher.next(utf8, m.end)) {
        // matchAt anchors a match at one byte offset and returns its end offset. It must agree
        // with next, even for folded characters whose byte length differs from the pattern's.
        QCOMPARE(searcher.matchAt(utf8, m.start), m.end);
        forward << characterIndex(utf8, m.start);
    }
    QCOMPARE(forward, starts);

    // Backward from the end, each search ending where the last occurrence started.
    Starts backward;
    // previous returns the nearest occurrence before the given offset, so results arrive last
    // first; prepend restores ascending order.
    for (auto m = searcher.previous(utf8, utf8.size()); m.found(); m = searcher.previous(utf8, m.start))
        backward.prepend(characterIndex(utf8, m.start));
    QCOMPARE(backward, starts);

    // One scan gives the same occurrences.
    Starts scanned;
    // The Scan keeps its position between calls, starting at byte 0, so each next() continues
    // after the occurrence it last returned.
    Searcher::Scan scan(searcher, utf8, 0);
    for (auto m = scan.next(); m.found(); m = scan.next())
        scanned << characterIndex(utf8, m.start);
    QCOMPARE(scanned, starts);
}

// Bytes 0, 3 and 7–8 form no complete UTF-8 character; each "ab" counts as a whole word. next from
// 0 finds byte 1, and next from 3 and previous from the end find byte 5. matchAt at byte 0 gives
// -1, meaning no match there.
void TstCoreSearch::bytesThatAreNoCharacterBoundNoWord()
{
    const QByteArray text("\xff" "ab\xd0 ab" "\xe2\x82");
    const Searcher searcher("AB", Options{false, true});
    QCOMPARE(searcher.next(text, 0).start, 1);
    QCOMPARE(searcher.next(text, 3).start, 5);
    QCOMPARE(searcher.previous(text, text.size()).start, 5);
    QCOMPARE(searcher.matchAt(text, 0), -1);
}

// A zero-length match would leave loops that restart at m.end, like those above, stuck at one
// offset. An empty pattern therefore finds nothing in either direction and replaces nothing.
void TstCoreSearch::emptyPatternFindsNothing()
{
    const Searcher searcher("", Options{});
    QVERIFY(!searcher.next("abc", 0).found());
    QVERIFY(!searcher.previous("abc", 3).found());
    QCOMPARE(TextSearch::replaceAll("abc", "", "x", Options{}).count, 0);
}

// Each row gives the whole resulting text, the number replaced and the caret as a character index.
// Where anything is replaced, the caret sits just after the last replacement.
void TstCoreSearch::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("caret");

    // The inserted aa is not searched again, so banana gives three replacements and the caret
    // lands at 9, the end.
    QTest::newRow("replacement holding the pattern") << QStringLiteral("banana") << QStringLiteral("a")
                                                     << QStringLiteral("aa") << false << false
                                                     << QStringLiteral("baanaanaa") << 3 << 9;
    // Each five-character tag becomes ten, so 10 + 1 + 10 puts the caret at 21, before the final
    // y.
    QTest::newRow("a tag by the same tag and more") << QStringLiteral("<br/>x<br/>y") << QStringLiteral("<br/>")
                                                    << QStringLiteral("<br/><br/>") << true << false
                                                    << QStringLiteral("<br/><br/>x<br/><br/>y") << 2 << 21;
    // Whole words skip текстовый, and ignoring case catches both forms. The caret is 5 + 3 + 5 =
    // 13.
    QTest::newRow("Cyrillic in either case") << QString::fromUtf8("Текст и ТЕКСТ, текстовый") << QString::fromUtf8("текст")
                                             << QString::fromUtf8("слово") << false << true
                                             << QString::fromUtf8("слово и слово, текстовый") << 2 << 13;
    QTest::newRow("matching case") << QString::fromUtf8("Текст и ТЕКСТ") << QString::fromUtf8("ТЕКСТ")
                                   << QStringLiteral("x") << true << false << QString::fromUtf8("Текст и x") << 1 << 9;
    // A null QString converts to empty bytes, so the occurrences are deleted.
    QTest::newRow("into nothing") << QStringLiteral("a b a") << QStringLiteral("a") << QString() << false << false
                                  << QStringLiteral(" b ") << 2 << 3;
    QTest::newRow("no occurrence") << QStringLiteral("abc") << QStringLiteral("x") << QStringLiteral("y") << false
                                   << false << QStringLiteral("abc") << 0 << 0;
}

void TstCoreSearch::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(QString, result);
    QFETCH(int, count);
    QFETCH(int, caret);

    const QByteArray utf8 = text.toUtf8();
    // The result describes only a changed range. The original bytes from start to end give way to
    // r.text, and caret is a byte offset into the spliced text.
    const auto r = TextSearch::replaceAll(utf8, pattern.toUtf8(), replacement.toUtf8(), Options{matchCase, wholeWord});
    QCOMPARE(r.count, count);
    // Putting the untouched head and tail around r.text rebuilds the full new text for comparison.
    const QByteArray replaced = utf8.left(r.start) + r.text + utf8.mid(r.end);
    QCOMPARE(QString::fromUtf8(replaced), result);
    if (count > 0)
        QCOMPARE(characterIndex(replaced, r.caret), caret);
}

// The text is "head " (5 bytes), then 1000 copies of the 9-byte "<b>x</b> ", then "tail": 9009
// bytes in all.
void TstCoreSearch::replaceAllOfManyOccurrences()
{
    // Only the changed range is rebuilt; what lies around it stays outside.
    QByteArray text = "head ";
    for (int i = 0; i < 1000; ++i)
        text += "<b>x</b> ";
    text += "tail";
    const auto r = TextSearch::replaceAll(text, "<b>", "<strong>", Options{});
    QCOMPARE(r.count, 1000);
    // The range begins at the first <b>, right after "head ".
    QCOMPARE(r.start, 5);
    // It ends after the last <b>: 5 + 999 × 9 + 3 = 8999, the size minus the 10 bytes of "x</b>
    // tail".
    QCOMPARE(r.end, text.size() - 10);
    // "</b>" holds no "<b>", so closing tags survive while all 1000 opening tags change.
    QCOMPARE(r.text.count("<strong>"), 1000);
    QVERIFY(!r.text.contains("<b>"));
}

// Spaces around the entry are trimmed, and zero and negatives are read, since clamping them is
// targetLine's work.
void TstCoreSearch::lineNumbers_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("number");

    QTest::newRow("seven") << QStringLiteral("7") << true << 7;
    QTest::newRow("zero") << QStringLiteral("0") << true << 0;
    QTest::newRow("negative") << QStringLiteral("-5") << true << -5;
    QTest::newRow("spaces around") << QStringLiteral(" 12 ") << true << 12;
    // INT_MAX is read; one more, in a later row, is refused rather than wrapped.
    QTest::newRow("largest") << QStringLiteral("2147483647") << true << std::numeric_limits<int>::max();
    QTest::newRow("empty") << QString() << false << 0;
    QTest::newRow("letters") << QString::fromUtf8("пять") << false << 0;
    QTest::newRow("digits and letters") << QStringLiteral("12a") << false << 0;
    QTest::newRow("beyond 32 bits") << QStringLiteral("2147483648") << false << 0;
    // INT_MIN fits an int yet is refused, while INT_MIN + 1 in the next row is read.
    QTest::newRow("the unreadable marker") << QStringLiteral("-2147483648") << false << 0;
    QTest::newRow("one above the marker") << QStringLiteral("-2147483647") << true << -2147483647;
}

void TstCoreSearch::lineNumbers()
{
    QFETCH(QString, entry);
    QFETCH(bool, readable);
    QFETCH(int, number);

    // has_value tells whether the entry was read; the number column is compared only then, so it
    // is ignored for refused rows.
    const auto read = LineJump::readLineNumber(entry);
    QCOMPARE(read.has_value(), readable);
    if (readable)
        QCOMPARE(*read, number);
}

// targetLine maps a 1-based number to a 0-based index within the document. With 10 lines, 3 gives
// 2, anything below 1 gives 0 and anything past 10 gives 9.
void TstCoreSearch::targetLines_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("line");

    QTest::newRow("inside") << 3 << 10 << 2;
    QTest::newRow("first") << 1 << 10 << 0;
    QTest::newRow("last") << 10 << 10 << 9;
    QTest::newRow("zero") << 0 << 10 << 0;
    QTest::newRow("negative") << -5 << 10 << 0;
    QTest::newRow("past the end") << 11 << 10 << 9;
    // Even INT_MAX lands on the last line.
    QTest::newRow("largest") << std::numeric_limits<int>::max() << 10 << 9;
    QTest::newRow("one line") << 5 << 1 << 0;
}

void TstCoreSearch::targetLines()
{
    QFETCH(int, number);
    QFETCH(int, lineCount);
    QFETCH(int, line);
    QCOMPARE(LineJump::targetLine(number, lineCount), line);
}

// QTEST_APPLESS_MAIN runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TstCoreSearch)
#include "tst_core_search.moc"
