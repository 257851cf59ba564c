// The snippets of the hyperlink, input field, soft-key button, event and
// drop-down menu dialogs, built from plain field texts.
#include "markup/core/EventMarkup.h"
#include "markup/core/HyperlinkMarkup.h"
#include "markup/core/InputFieldMarkup.h"
#include "markup/core/SelectMarkup.h"
#include "markup/core/SoftKeyMarkup.h"

#include <QTest>

namespace {

using Link = HyperlinkMarkup::Kind;
using Event = EventMarkup::Kind;

// Untouched fields of the hyperlink dialog, with the given kind.
HyperlinkMarkup::Fields untouchedLink(Link kind)
{
    return {kind, QStringLiteral("http://"), {}, QStringLiteral("#"), {}, {}, {}};
}

// Every field filled, so a builder that reads the wrong one shows it.
HyperlinkMarkup::Fields filledLink(Link kind)
{
    // Each text differs, so a builder reading the wrong field shows it. The e-mail parts are the
    // text before @ and the domain.
    return {kind,
            QStringLiteral("http://wap.example.ru/news.wml"),
            QStringLiteral("C:\\wap\\music\\ring.mid"),
            QStringLiteral("#contacts"),
            QStringLiteral("info"),
            QStringLiteral("example.ru"),
            QStringLiteral("Главная")};
}

} // namespace

class CoreSnippetsElements : public QObject
{
    Q_OBJECT

private slots:
    void snippet_data();
    void snippet();
};

// Each row pairs a snippet built from field texts with its exact expected text, CR LF breaks
// included.
void CoreSnippetsElements::snippet_data()
{
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("expected");

    // Hyperlink: one kind at a time, only its fields are read.
    QTest::newRow("link site untouched") << HyperlinkMarkup::build(untouchedLink(Link::Site))
                                         << QStringLiteral("<a href=\"http://\"></a>");
    // A File link with an empty path writes an empty href.
    QTest::newRow("link file untouched") << HyperlinkMarkup::build(untouchedLink(Link::File))
                                         << QStringLiteral("<a href=\"\"></a>");
    QTest::newRow("link card untouched") << HyperlinkMarkup::build(untouchedLink(Link::Card))
                                         << QStringLiteral("<a href=\"#\"></a>");
    // The e-mail kind writes mailto: and @ even when both parts are empty.
    QTest::newRow("link e-mail untouched") << HyperlinkMarkup::build(untouchedLink(Link::Email))
                                           << QStringLiteral("<a href=\"mailto:@\"></a>");
    QTest::newRow("link site filled") << HyperlinkMarkup::build(filledLink(Link::Site))
                                      << QStringLiteral("<a href=\"http://wap.example.ru/news.wml\">Главная</a>");
    QTest::newRow("link file filled, backslashes kept")
        << HyperlinkMarkup::build(filledLink(Link::File))
        << QStringLiteral("<a href=\"C:\\wap\\music\\ring.mid\">Главная</a>");
    QTest::newRow("link card filled") << HyperlinkMarkup::build(filledLink(Link::Card))
                                      << QStringLiteral("<a href=\"#contacts\">Главная</a>");
    // The href is mailto:, then the part before @, then @, then the domain.
    QTest::newRow("link e-mail filled") << HyperlinkMarkup::build(filledLink(Link::Email))
                                        << QStringLiteral("<a href=\"mailto:info@example.ru\">Главная</a>");
    HyperlinkMarkup::Fields noDomain = filledLink(Link::Email);
    noDomain.domain.clear();
    // Clearing the domain keeps the trailing @.
    QTest::newRow("link e-mail without domain keeps @")
        << HyperlinkMarkup::build(noDomain) << QStringLiteral("<a href=\"mailto:info@\">Главная</a>");
    HyperlinkMarkup::Fields raw = untouchedLink(Link::Site);
    raw.site = QStringLiteral(" a\"b&c ");
    raw.text = QStringLiteral("<b>x</b> ");
    // Quotes, ampersands, tags and spaces in the texts pass through unescaped and untrimmed.
    QTest::newRow("link texts unescaped, untrimmed")
        << HyperlinkMarkup::build(raw) << QStringLiteral("<a href=\" a\"b&c \"><b>x</b> </a>");

    // Input field: the attributes in their own order, not the form's.
    QTest::newRow("input untouched") << InputFieldMarkup::build({})
                                     << QStringLiteral("<input format=\"\" name=\"\" title=\"\" size=\"\" maxlength=\"\"/>");
    // The fields go in as name, format, maxlength, size, title, but the tag writes format, name,
    // title, size, maxlength. Size "wide" is copied unchecked.
    QTest::newRow("input filled")
        << InputFieldMarkup::build({QStringLiteral("login"), QStringLiteral("*M"), QStringLiteral("12"),
                                    QStringLiteral("wide"), QStringLiteral("Логин")})
        << QStringLiteral("<input format=\"*M\" name=\"login\" title=\"Логин\" size=\"wide\" maxlength=\"12\"/>");

    // Soft-key button: three lines.
    QTest::newRow("soft key untouched") << SoftKeyMarkup::build({{}, QStringLiteral("http://")})
                                        << QStringLiteral("<do type=\"accept\" label=\"\">\r\n<go href=\"http://\"/>\r\n</do>");
    // The first field is the label and the second the go target; the type is accept in both rows.
    QTest::newRow("soft key filled")
        << SoftKeyMarkup::build({QStringLiteral("Далее"), QStringLiteral("page2.wml#top")})
        << QStringLiteral("<do type=\"accept\" label=\"Далее\">\r\n<go href=\"page2.wml#top\"/>\r\n</do>");

    // Event: the type is the kind's name, the content the middle line.
    QTest::newRow("event untouched") << EventMarkup::build(Event::EnterForward, {})
                                     << QStringLiteral("<onevent type=\"OnEnterForward\">\r\n\r\n</onevent>");
    // The content is copied between the opening and closing lines as given, even when empty.
    QTest::newRow("event enter forward")
        << EventMarkup::build(Event::EnterForward, QStringLiteral("<go href=\"#a\"/>"))
        << QStringLiteral("<onevent type=\"OnEnterForward\">\r\n<go href=\"#a\"/>\r\n</onevent>");
    QTest::newRow("event enter backward")
        << EventMarkup::build(Event::EnterBackward, QStringLiteral("<prev/>"))
        << QStringLiteral("<onevent type=\"OnEnterBackward\">\r\n<prev/>\r\n</onevent>");
    QTest::newRow("event timer")
        << EventMarkup::build(Event::Timer, QStringLiteral("<go href=\"next.wml\"/>"))
        << QStringLiteral("<onevent type=\"OnTimer\">\r\n<go href=\"next.wml\"/>\r\n</onevent>");
    // Spaces around the content are kept.
    QTest::newRow("event pick") << EventMarkup::build(Event::Pick, QStringLiteral(" <refresh/> "))
                                << QStringLiteral("<onevent type=\"OnPick\">\r\n <refresh/> \r\n</onevent>");

    // Drop-down menu: K + 2 lines.
    QTest::newRow("select untouched") << SelectMarkup::build({{}, {}, {{}}})
                                      << QStringLiteral("<select name=\"\" title=\"\">\r\n"
                                                        "<option value=\"\"></option>\r\n"
                                                        "</select>");
    // Options are {value, text} pairs written one per line in their given order.
    QTest::newRow("select two items")
        << SelectMarkup::build({QStringLiteral("city"),
                                QStringLiteral("Город"),
                                {{QStringLiteral("msk"), QStringLiteral("Москва")},
                                 {QStringLiteral("spb"), QStringLiteral("Петербург")}}})
        << QStringLiteral("<select name=\"city\" title=\"Город\">\r\n"
                          "<option value=\"msk\">Москва</option>\r\n"
                          "<option value=\"spb\">Петербург</option>\r\n"
                          "</select>");
    // An empty option, or one without text, still writes its line with empty parts.
    QTest::newRow("select empty row among filled")
        << SelectMarkup::build({QStringLiteral("n"),
                                QStringLiteral("t"),
                                {{QStringLiteral("1"), QStringLiteral("one")}, {}, {QStringLiteral("3"), {}}}})
        << QStringLiteral("<select name=\"n\" title=\"t\">\r\n"
                          "<option value=\"1\">one</option>\r\n"
                          "<option value=\"\"></option>\r\n"
                          "<option value=\"3\"></option>\r\n"
                          "</select>");
    // The expected text grows in the same loop as the options, with value i and text "Пункт i".
    SelectMarkup::Fields eight{QStringLiteral("m"), QStringLiteral("Меню"), {}};
    QString eightExpected = QStringLiteral("<select name=\"m\" title=\"Меню\">\r\n");
    for (int i = 1; i <= 8; ++i) {
        eight.options.append({QString::number(i), QStringLiteral("Пункт %1").arg(i)});
        eightExpected += QStringLiteral("<option value=\"%1\">Пункт %1</option>\r\n").arg(i);
    }
    QTest::newRow("select eight items") << SelectMarkup::build(eight) << eightExpected + QStringLiteral("</select>");
}

void CoreSnippetsElements::snippet()
{
    QFETCH(QString, built);
    QFETCH(QString, expected);
    QCOMPARE(built, expected);
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, so these tests need no GUI.
QTEST_GUILESS_MAIN(CoreSnippetsElements)
#include "tst_core_snippets_elements.moc"
