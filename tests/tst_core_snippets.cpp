// The snippets the element dialogs and the date command write, byte for byte.
#include "markup/core/DateTimeMarkup.h"
#include "markup/core/LineMarkup.h"
#include "markup/core/PictureMarkup.h"
#include "markup/core/TableMarkup.h"
#include "markup/core/TimerMarkup.h"
#include "platform/core/NameFilters.h"

#include <QTest>

class TstCoreSnippets : public QObject
{
    Q_OBJECT

private slots:
    void snippets_data();
    void snippets();
    void tableRowsAtTheLargestSize();
    void dateTime_data();
    void dateTime();
    void longTimeDropsTheZone();
    void nameFilters_data();
    void nameFilters();
    void dialogFilters_data();
    void dialogFilters();
};

namespace {

// The parts are joined by CR LF with none after the last, so an empty part yields an empty line;
// lines({"a", "b"}) is "a\r\nb".
QString lines(std::initializer_list<const char *> parts)
{
    QStringList joined;
    for (const char *part : parts)
        joined << QString::fromUtf8(part);
    return joined.join(QStringLiteral("\r\n"));
}

// These are table fields with no caption, columns or rows; other rows copy them and change a few.
// Designated initializers must follow the declaration order of TableFields.
TableFields openedTable()
{
    return {.align = Alignment::Left,
            .width = QStringLiteral("50"),
            .height = QStringLiteral("50"),
            .border = QStringLiteral("1"),
            .borderColor = QStringLiteral("Black"),
            .background = QStringLiteral("White"),
            .spacing = QStringLiteral("0"),
            .padding = QStringLiteral("0"),
            .caption = {},
            .columns = 0,
            .rows = 0};
}

} // namespace

void TstCoreSnippets::snippets_data()
{
    QTest::addColumn<QString>("snippet");
    QTest::addColumn<QString>("expected");
    using Source = PictureFields::Source;

    // The card id is MainCard in every timer row; an untouched page gives an empty ontimer.
    QTest::newRow("timer untouched") << TimerMarkup::build({.value = "0", .page = ""})
                                     << lines({"<card id=\"MainCard\" ontimer=\"\">", "<timer value=\"0\"/>", "</card>"});
    // Field texts are copied as typed: backslashes stay and the negative value is not checked.
    QTest::newRow("timer filled") << TimerMarkup::build({.value = "-15", .page = "C:\\site\\next.wml"})
                                  << lines({"<card id=\"MainCard\" ontimer=\"C:\\site\\next.wml\">",
                                            "<timer value=\"-15\"/>", "</card>"});
    QTest::newRow("timer emptied value") << TimerMarkup::build({.value = "", .page = "#a"})
                                         << lines({"<card id=\"MainCard\" ontimer=\"#a\">", "<timer value=\"\"/>", "</card>"});

    const PictureFields picture{.source = Source::File,
                                .file = "",
                                .address = "http://",
                                .name = "",
                                .width = "32",
                                .height = "32",
                                .color = "Black",
                                .alt = ""};
    QTest::newRow("image file untouched") << PictureMarkup::build(picture) << "<img src=\"\" alt=\"\"/>";
    // Every field of filled differs from picture, so a source that reads the wrong field shows it.
    PictureFields filled = picture;
    filled.file = "/home/u/logo \"1\".wbmp";
    filled.address = "http://x.ru/a.gif";
    filled.name = "pic";
    filled.width = "-7";
    filled.height = "";
    filled.color = "Fuchsia";
    filled.alt = "Лого <b>";
    // Quotes, angle brackets and Cyrillic go into the attributes unescaped.
    QTest::newRow("image file filled") << PictureMarkup::build(filled)
                                       << QString::fromUtf8("<img src=\"/home/u/logo \"1\".wbmp\" alt=\"Лого <b>\"/>");
    PictureFields address = picture;
    address.source = Source::Address;
    // An Address source takes src from the address field.
    QTest::newRow("image address untouched") << PictureMarkup::build(address) << "<img src=\"http://\" alt=\"\"/>";
    filled.source = Source::Address;
    QTest::newRow("image address filled") << PictureMarkup::build(filled)
                                          << QString::fromUtf8("<img src=\"http://x.ru/a.gif\" alt=\"Лого <b>\"/>");
    PictureFields own = picture;
    own.source = Source::OwnImage;
    // OwnImage writes an empty src and adds name, width, height and a background-color style. It
    // closes with " />", where the other sources write "/>".
    QTest::newRow("image own untouched")
        << PictureMarkup::build(own)
        << "<img src=\"\" alt=\"\" name=\"\" width=\"32\" height=\"32\" style=\"background-color: Black\" />";
    filled.source = Source::OwnImage;
    // Even with file and address filled, OwnImage keeps src empty; width -7 and the empty height
    // are written as typed.
    QTest::newRow("image own filled")
        << PictureMarkup::build(filled)
        << QString::fromUtf8("<img src=\"\" alt=\"Лого <b>\" name=\"pic\" width=\"-7\" height=\"\" "
                             "style=\"background-color: Fuchsia\" />");

    // Height goes into size, alignment is lower case, color has spaces around =, and the tag is
    // not self-closed.
    QTest::newRow("line untouched")
        << LineMarkup::build({.width = "0", .height = "0", .align = Alignment::Left, .color = "Black"})
        << "<hr width=\"0\" size=\"0\" align=\"left\" color = \"Black\">";
    QTest::newRow("line center")
        << LineMarkup::build({.width = "100", .height = "2", .align = Alignment::Center, .color = "Navy"})
        << "<hr width=\"100\" size=\"2\" align=\"center\" color = \"Navy\">";
    QTest::newRow("line right, emptied width")
        << LineMarkup::build({.width = "", .height = "-3", .align = Alignment::Right, .color = "White"})
        << "<hr width=\"\" size=\"-3\" align=\"right\" color = \"White\">";

    // This is the opening tag for openedTable(); every attribute but align has spaces around =.
    const QString openedTag = QStringLiteral("<table align=\"left\" width = \"50\" height = \"50\" border = \"1\" "
                                             "bordercolor = \"Black\" bgcolor = \"White\" cellspasing = \"0\" "
                                             "cellpadding = \"0\">");
    // Zero rows leave an empty rows part, so an empty line sits between the caption and </table>.
    QTest::newRow("table as opened") << TableMarkup::build(openedTable())
                                     << openedTag + "\r\n<caption></caption>\r\n\r\n</table>";
    TableFields prices = openedTable();
    prices.align = Alignment::Center;
    prices.columns = 2;
    prices.rows = 2;
    prices.caption = QString::fromUtf8("Цены");
    prices.borderColor = "Navy";
    // Each row is <tr>, one "<td> &nbsp; </td>" per column, then </tr>, each on its own line.
    QTest::newRow("table center 2x2")
        << TableMarkup::build(prices)
        << lines({"<table align=\"center\" width = \"50\" height = \"50\" border = \"1\" bordercolor = \"Navy\" "
                  "bgcolor = \"White\" cellspasing = \"0\" cellpadding = \"0\">",
                  "<caption>Цены</caption>",
                  "<tr>", "<td> &nbsp; </td>", "<td> &nbsp; </td>", "</tr>",
                  "<tr>", "<td> &nbsp; </td>", "<td> &nbsp; </td>", "</tr>",
                  "</table>"});
    TableFields hollow = openedTable();
    hollow.align = Alignment::Right;
    hollow.rows = 3;
    hollow.width = "";
    hollow.caption = "a \"q\" & <b>";
    hollow.spacing = "7";
    hollow.padding = "3";
    // With no columns, each of the three rows has an empty line where its cells would be; the
    // caption is not escaped.
    QTest::newRow("table right, no columns, three rows, emptied width")
        << TableMarkup::build(hollow)
        << lines({"<table align=\"right\" width = \"\" height = \"50\" border = \"1\" bordercolor = \"Black\" "
                  "bgcolor = \"White\" cellspasing = \"7\" cellpadding = \"3\">",
                  "<caption>a \"q\" & <b></caption>",
                  "<tr>", "", "</tr>", "<tr>", "", "</tr>", "<tr>", "", "</tr>",
                  "</table>"});
    TableFields columnsOnly = openedTable();
    columnsOnly.columns = 3;
    // Rows drive the output, so three columns without rows give the same text as the opened table.
    QTest::newRow("table columns but no rows") << TableMarkup::build(columnsOnly)
                                               << openedTag + "\r\n<caption></caption>\r\n\r\n</table>";
}

// Every snippet must also end without a line break and use only CR LF. Equal counts of \n and
// "\r\n" mean each \n follows a \r.
void TstCoreSnippets::snippets()
{
    QFETCH(QString, snippet);
    QFETCH(QString, expected);
    QCOMPARE(snippet, expected);
    QVERIFY(!snippet.endsWith(QLatin1Char('\n')));
    QCOMPARE(snippet.count(QLatin1Char('\n')), snippet.count(QStringLiteral("\r\n")));
}

// Each "<td> &nbsp; </td>" is 17 characters, so cells(10) is 10 × 17 + 9 × 2 = 188. A row adds
// "<tr>", "</tr>" and two CR LF for 201, and ten rows with nine joins make 2028 characters in 120
// lines.
void TstCoreSnippets::tableRowsAtTheLargestSize()
{
    const QString rows = TableMarkup::rows(10, TableMarkup::cells(10));
    QCOMPARE(TableMarkup::cells(10).size(), 188);
    QCOMPARE(rows.size(), 2028);
    QCOMPARE(rows.split(QStringLiteral("\r\n")).size(), 120);
    QCOMPARE(TableMarkup::cells(0), QString());
    QCOMPARE(TableMarkup::rows(0, TableMarkup::cells(4)), QString());
}

void TstCoreSnippets::dateTime_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("expected");
    const QDate day(2024, 3, 5);
    QTest::newRow("ru afternoon") << "ru_RU" << QDateTime(day, QTime(13, 5, 7)) << "<p>05.03.2024 13:05:07</p>";
    // Exactly midnight drops the time entirely.
    QTest::newRow("ru midnight") << "ru_RU" << QDateTime(day, QTime(0, 0)) << "<p>05.03.2024</p>";
    // One millisecond later the time returns; milliseconds are not shown, so it reads 00:00:00.
    QTest::newRow("ru a millisecond past midnight")
        << "ru_RU" << QDateTime(day, QTime(0, 0, 0, 1)) << "<p>05.03.2024 00:00:00</p>";
    // en_US uses a two-digit year and a 12-hour clock with seconds.
    QTest::newRow("us evening") << "en_US" << QDateTime(day, QTime(21, 0, 9)) << "<p>3/5/24 9:00:09 PM</p>";
}

void TstCoreSnippets::dateTime()
{
    QFETCH(QString, locale);
    QFETCH(QDateTime, when);
    QFETCH(QString, expected);
    QCOMPARE(DateTimeMarkup::build(when, QLocale(locale)), expected);
}

// For each locale, C included, the long time format must keep seconds and contain no t, the
// time-zone letter of Qt's date-time formats.
void TstCoreSnippets::longTimeDropsTheZone()
{
    for (const char *name : {"ru_RU", "en_US", "de_DE", "ja_JP", "C"}) {
        const QString format = DateTimeMarkup::longTimeFormat(QLocale(QString::fromLatin1(name)));
        QVERIFY2(!format.contains(QLatin1Char('t')), qPrintable(format));
        QVERIFY2(format.contains(QLatin1String("ss")), qPrintable(format));
    }
}

// fromPairs splits the text at | into description and pattern pairs. It writes "description
// (patterns)" with ; turned into spaces, even when the description already lists them.
void TstCoreSnippets::nameFilters_data()
{
    QTest::addColumn<QString>("pairs");
    QTest::addColumn<QStringList>("filters");
    QTest::newRow("one") << "WML файлы (*.wml)|*.wml" << QStringList{"WML файлы (*.wml) (*.wml)"};
    QTest::newRow("several patterns") << "Изображения (*.jpg;*.gif;*.bmp;*.wbmp)|*.jpg;*.wbmp;*.gif;*.bmp"
                                      << QStringList{"Изображения (*.jpg;*.gif;*.bmp;*.wbmp) (*.jpg *.wbmp *.gif *.bmp)"};
    // Two pairs give two filters: "A" gains "(*.a)", and "B (*.b)" gains "(*.b *.c)".
    QTest::newRow("two pairs") << "A|*.a|B (*.b)|*.b;*.c" << QStringList{"A (*.a)", "B (*.b) (*.b *.c)"};
}

void TstCoreSnippets::nameFilters()
{
    QFETCH(QString, pairs);
    QFETCH(QStringList, filters);
    QCOMPARE(NameFilters::fromPairs(pairs), filters);
}

// A description already ending in its own patterns, in order and space-separated, is kept alone.
// Otherwise the rows expect the appended form with hidePatterns true.
void TstCoreSnippets::dialogFilters_data()
{
    QTest::addColumn<QString>("pairs");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<bool>("hidePatterns");
    QTest::newRow("self-describing") << "WML файлы (*.wml)|*.wml" << QStringList{"WML файлы (*.wml)"} << false;
    QTest::newRow("all self-describing")
        << "WML файлы (*.wml)|*.wml|Мелодии (*.mid *.mmf)|*.mid;*.mmf"
        << QStringList{"WML файлы (*.wml)", "Мелодии (*.mid *.mmf)"} << false;
    // The described order differs from the patterns' order, so the patterns are appended.
    QTest::newRow("patterns in another order")
        << "Изображения (*.jpg;*.gif;*.bmp;*.wbmp)|*.jpg;*.wbmp;*.gif;*.bmp"
        << QStringList{"Изображения (*.jpg;*.gif;*.bmp;*.wbmp) (*.jpg *.wbmp *.gif *.bmp)"} << true;
    // One description without its patterns makes every filter carry them, so none shows clipped.
    QTest::newRow("mixed") << "A (*.a)|*.a|B|*.b" << QStringList{"A (*.a) (*.a)", "B (*.b)"} << true;
    // The description names *.a but the pattern is *.b, so *.b is appended.
    QTest::newRow("other patterns than described") << "A (*.a)|*.b" << QStringList{"A (*.a) (*.b)"} << true;
}

void TstCoreSnippets::dialogFilters()
{
    QFETCH(QString, pairs);
    QFETCH(QStringList, filters);
    QFETCH(bool, hidePatterns);
    // Both the filter texts and the hidePatterns flag come from one call.
    const NameFilters::DialogFilters given = NameFilters::forDialog(pairs);
    QCOMPARE(given.filters, filters);
    QCOMPARE(given.hidePatterns, hidePatterns);
}

QTEST_APPLESS_MAIN(TstCoreSnippets)
#include "tst_core_snippets.moc"
