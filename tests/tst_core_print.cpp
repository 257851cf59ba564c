// The printed page's layout, with made-up font metrics: every character 10
// pixels wide, text 20 pixels high, an empty line 15.
#include "print/core/PrintLayout.h"

#include <QTest>

namespace {

// Widths depend only on the character count. This makes every x position and every line break in
// the expected runs a multiple of ten.
class FixedMetrics : public PrintLayout::Metrics
{
public:
    // Counts UTF-16 units: with the page width of 100 used in layOut, ten characters fill a line.
    qreal width(QStringView text) const override { return 10.0 * text.size(); }
    // Tab stops fall at multiples of 8 × 10 = 80 pixels.
    qreal averageCharWidth() const override { return 10; }
    // In the expected runs, text lines start 22 pixels apart (0, 22, 44, 66).
    qreal textHeight() const override { return 20; }
    // In the expected runs, an empty line moves the next line down by 15. For example, "a" at 0,
    // then an empty line at 22, puts "b" at 37.
    qreal characterHeight() const override { return 15; }
};

// "page x,y text" per run, one run a line.
QStringList describe(const PrintLayout::Pages &pages)
{
    // One string per run, for example "0 80,22 c": page 0, x 80, y 22, text "c".
    QStringList out;
    for (const PrintLayout::Run &run : pages.runs)
        out << QStringLiteral("%1 %2,%3 %4").arg(run.page).arg(run.x).arg(run.y).arg(run.text);
    return out;
}

} // namespace

class TestCorePrint : public QObject
{
    Q_OBJECT

private slots:
    void layOut_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("pageHeight");
        QTest::addColumn<QStringList>("runs");
        QTest::addColumn<int>("pageCount");
        const int tall = 1000;
        // An empty document has no runs but still counts one page.
        QTest::newRow("empty document") << QStringList() << tall << QStringList() << 1;
        // 22 characters at 10 pixels each on a 100-pixel line split into 10, 10 and 2.
        QTest::newRow("line wider than the page breaks after the last character that fits")
            << QStringList{QStringLiteral("abcdefghijKLMNOPQRSTuv"), QStringLiteral("x")} << tall
            << QStringList{QStringLiteral("0 0,0 abcdefghij"), QStringLiteral("0 0,22 KLMNOPQRST"),
                           QStringLiteral("0 0,44 uv"), QStringLiteral("0 0,66 x")}
            << 1;
        // In "abcdefgh\td" the text already ends at 80, and the next stop, 160, is past the page
        // width. The expected d starts a new line at x 0.
        QTest::newRow("tabs stop at multiples of eight average widths")
            << QStringList{QStringLiteral("a\tb"), QStringLiteral("\tc"), QStringLiteral("abcdefgh\td")} << tall
            << QStringList{QStringLiteral("0 0,0 a"), QStringLiteral("0 80,0 b"), QStringLiteral("0 80,22 c"),
                           QStringLiteral("0 0,44 abcdefgh"), QStringLiteral("0 0,66 d")}
            << 1;
        QTest::newRow("empty line advances by the character height")
            << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")} << tall
            << QStringList{QStringLiteral("0 0,0 a"), QStringLiteral("0 0,37 b")} << 1;
        // The line holding only a form feed opens page 2. The empty rest of that line then puts
        // "e" at 15, the empty-line step.
        QTest::newRow("form feed starts a new page")
            << QStringList{QStringLiteral("ab\fcd"), QStringLiteral("\f"), QStringLiteral("e")} << tall
            << QStringList{QStringLiteral("0 0,0 ab"), QStringLiteral("1 0,0 cd"), QStringLiteral("2 0,15 e")} << 3;
        // Lines start at 0, 22, 44; the next would start at 66, below 100 - 2 * 20.
        QTest::newRow("new page when the next line would start too low")
            << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                           QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")}
            << 100
            << QStringList{QStringLiteral("0 0,0 1"), QStringLiteral("0 0,22 2"), QStringLiteral("0 0,44 3"),
                           QStringLiteral("1 0,0 4"), QStringLiteral("1 0,22 5"), QStringLiteral("1 0,44 6"),
                           QStringLiteral("2 0,0 7")}
            << 3;
        // The third line ends the document at 44, so no fourth line triggers a break, and the
        // count stays at 1.
        QTest::newRow("a full last page adds no blank page")
            << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")} << 100
            << QStringList{QStringLiteral("0 0,0 1"), QStringLiteral("0 0,22 2"), QStringLiteral("0 0,44 3")} << 1;
        // After an empty line the limit is twice the character height: the last
        // empty line ends at 67, below 100 - 2 * 20 but above 100 - 2 * 15.
        QTest::newRow("limit after an empty line")
            << QStringList{QStringLiteral("1"), QString(), QString(), QString(), QStringLiteral("2")} << 100
            << QStringList{QStringLiteral("0 0,0 1"), QStringLiteral("0 0,67 2")} << 1;
    }
    void layOut()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, pageHeight);
        QFETCH(QStringList, runs);
        QFETCH(int, pageCount);
        // The width is fixed at 100 for every row; only the page height varies.
        const PrintLayout::Pages pages = PrintLayout::layOut(lines, 100, pageHeight, FixedMetrics());
        QCOMPARE(describe(pages), runs);
        // Checked apart from the runs, because empty pages produce no runs at all.
        QCOMPARE(pages.count, pageCount);
    }

    void documentLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QString() << QStringList();
        // \r\n, \n and \r each end a line, and \r\n counts as one break, not two.
        QTest::newRow("every line break") << QStringLiteral("a\r\nb\nc\rd")
                                          << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                                         QStringLiteral("d")};
        // A trailing break yields a final empty line, whereas empty text yields no lines.
        QTest::newRow("break at the end") << QStringLiteral("a\r\n") << QStringList{QStringLiteral("a"), QString()};
    }
    void documentLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(PrintLayout::documentLines(text), lines);
    }
};

QTEST_APPLESS_MAIN(TestCorePrint)
#include "tst_core_print.moc"
