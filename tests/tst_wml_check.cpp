// The WML 1.2 check on small decks written for it: one rule a row, each with
// the exact line, column and kind of what must be found, and valid decks that
// must pass clean.
#include "check/core/WmlCheck.h"
#include "markup/core/LineMarkup.h"
#include "markup/core/PictureMarkup.h"
#include "markup/core/TableMarkup.h"
#include "wml/core/Skeletons.h"
#include "wml/core/WmlLimits.h"

#include <QTest>

namespace {

// Checks WmlCheck on small decks. Each data row pairs a card body or a whole deck with the
// expected problems, written as "line:column kind" and joined by "; ", so an empty expectation
// means the deck must pass. inCard wraps a body in kProlog and a one-card deck. found runs
// WmlCheck::checkMarkup on the UTF-8 bytes and formats what comes back. Other slots call
// WmlCheck::check directly to read the Report's rules note, compiled size, size limit and error
// count, or to put raw bytes ahead of the declaration.
const QString kProlog = QStringLiteral("<?xml version=\"1.0\"?>\r\n"
                                       "<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.2//EN\" "
                                       "\"http://www.wapforum.org/DTD/wml12.dtd\">\r\n");

// A deck whose one card holds `body`, which starts at line 5, column 1.
QString inCard(const QString &body)
{
    return kProlog + QStringLiteral("<wml>\r\n<card id=\"c\">\r\n") + body + QStringLiteral("\r\n</card>\r\n</wml>");
}

// "line:column kind" for each problem, in text order.
QString found(const QString &deck)
{
    QStringList rows;
    // checkMarkup takes bytes, so the deck goes in as UTF-8; the column rows below show that
    // columns still count characters, not bytes.
    for (const Problem &p : WmlCheck::checkMarkup(deck.toUtf8()))
        rows << QStringLiteral("%1:%2 %3").arg(p.line).arg(p.column).arg(QLatin1String(problemKindName(p.kind).data()));
    // With no problems the join gives an empty string, which is what the clean rows expect.
    return rows.join(QStringLiteral("; "));
}

} // namespace

class TestWmlCheck : public QObject
{
    Q_OBJECT

private slots:
    void cardRules_data();
    void cardRules();
    void deckRules_data();
    void deckRules();
    void validDecksPassClean_data();
    void validDecksPassClean();
    void prescribedSnippetsWmlRefuses_data();
    void prescribedSnippetsWmlRefuses();
    void versions_data();
    void versions();
    void bytesBeforeTheDeclaration_data();
    void bytesBeforeTheDeclaration();
    void problemsCarryRussianMessagesAndSeverity();
    void compiledSizeAndLimit();
};

void TestWmlCheck::cardRules_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("expected");
    // fromUtf8 keeps the Cyrillic and other non-ASCII bodies intact; the row name is used as
    // given.
    const auto row = [](const char *name, const char *body, const char *expected) {
        QTest::newRow(name) << QString::fromUtf8(body) << QString::fromUtf8(expected);
    };
    // The error lands on the first end tag that does not match the innermost open element: <p> and
    // <b> take columns 1 to 6, <i> 7 to 9, x 10, so </b> is at 11.
    row("crossed tags", "<p><b><i>x</b></i></p>", "5:11 syntax");
    row("end tag closes an outer one", "<p><b>x</p>", "5:8 syntax");
    row("stray end tag", "<p>x</b></p>", "5:5 syntax");
    // A value problem points at the value's first character: "<p align=" is nine characters, so
    // "left" starts at column 10.
    row("unquoted attribute", "<p align=left>x</p>", "5:10 syntax");
    row("attribute without value", "<p align>x</p>", "5:4 syntax");
    // "<p " plus align="left" and a space take 16 columns, so the repeated attribute is reported
    // at the second name, column 17.
    row("repeated attribute", "<p align=\"left\" align=\"right\">x</p>", "5:17 syntax");
    // Each repeated name is reported on its own, so the second title and the second value give two
    // rows.
    row("repeated attribute after many",
        "<p><input name=\"n\" title=\"t\" value=\"v\" format=\"*M\" emptyok=\"true\" size=\"3\" maxlength=\"5\" "
        "tabindex=\"1\" type=\"text\" title=\"again\" value=\"w\"/></p>",
        "5:115 syntax; 5:129 syntax");
    row("stray less-than", "<p>a < b</p>", "5:6 syntax");
    row("stray ampersand", "<p>a & b</p>", "5:6 syntax");
    row("control character", "<p>a\x01</p>", "5:5 syntax");
    row("unknown element", "<p><blink>x</blink></p>", "5:4 unknown-element");
    row("unknown attribute", "<p style=\"x\">a</p>", "5:4 unknown-attribute");
    row("paragraph in paragraph", "<p><p>x</p></p>", "5:4 misplaced");
    // Text placed directly in the card, outside any paragraph, is flagged at the start of the
    // text.
    row("text straight in the card", "Текст", "5:1 misplaced");
    // Order within the card matters: the timer after the 8-character paragraph is flagged at
    // column 9.
    row("timer after a paragraph", "<p>x</p><timer value=\"5\"/>", "5:9 misplaced");
    // Only the extra task is flagged: the do start tag takes 18 columns and the go element 15, so
    // <prev/> starts at column 34.
    row("two tasks in one do", "<do type=\"accept\"><go href=\"#c\"/><prev/></do>", "5:34 misplaced");
    row("do without a task", "<do type=\"accept\"></do>", "5:1 misplaced");
    row("table without rows", "<p><table columns=\"1\"></table></p>", "5:4 misplaced");
    row("img without alt", "<p><img src=\"a.wbmp\"/></p>", "5:4 missing-attribute");
    row("go without href", "<do type=\"accept\"><go/></do>", "5:19 missing-attribute");
    row("do without type", "<do><prev/></do>", "5:1 missing-attribute");
    row("setvar without value", "<do type=\"a\"><refresh><setvar name=\"x\"/></refresh></do>", "5:23 missing-attribute");
    row("postfield without name", "<do type=\"a\"><go href=\"/s\"><postfield value=\"1\"/></go></do>",
        "5:28 missing-attribute");
    row("timer without value", "<timer/>", "5:1 missing-attribute");
    row("input without name", "<p><input/></p>", "5:4 missing-attribute");
    row("table without columns", "<p><table><tr><td>x</td></tr></table></p>", "5:4 missing-attribute");
    row("align outside its values", "<p align=\"middle\">x</p>", "5:11 bad-value");
    row("mode outside its values", "<p mode=\"scroll\">x</p>", "5:10 bad-value");
    row("method outside its values", "<do type=\"a\"><go href=\"/s\" method=\"put\"/></do>", "5:36 bad-value");
    row("onevent type outside its values", "<onevent type=\"onclick\"><noop/></onevent>", "5:16 bad-value");
    row("size not a number", "<p><input name=\"n\" size=\"big\"/></p>", "5:26 bad-value");
    row("timer value not a number", "<timer value=\"soon\"/>", "5:15 bad-value");
    row("boolean neither true nor false", "<p><select multiple=\"yes\"><option>a</option></select></p>",
        "5:22 bad-value");
    row("width neither pixels nor percent", "<p><img src=\"a\" alt=\"a\" width=\"wide\"/></p>", "5:32 bad-value");
    // The place is the href value: "<p><a href=\"" is 12 characters, so '#' is at column 13.
    row("link to a card the deck lacks", "<p><a href=\"#nowhere\">x</a></p>", "5:13 missing-card");
    row("entity WML does not define", "<p>&copy;</p>", "5:4 unknown-entity");
    // Entities inside attribute values are checked too: the 12-character prefix plus "/x?a=1" puts
    // '&' at column 19.
    row("entity in an attribute", "<p><a href=\"/x?a=1&euro;\">x</a></p>", "5:19 unknown-entity");
    row("variable with a bad conversion", "<p>$(x:bad)</p>", "5:4 bad-variable");
    row("variable with a bad name", "<p>$(1x)</p>", "5:4 bad-variable");
    // An unclosed "$(" is reported at its '$', after the 12-character prefix and "/s?q=", column
    // 18.
    row("variable left open", "<p><a href=\"/s?q=$(q\">x</a></p>", "5:18 bad-variable");
    row("second timer", "<timer value=\"1\"/><timer value=\"2\"/>", "5:19 second-event");
    row("second onevent of one type",
        "<onevent type=\"ontimer\"><noop/></onevent><onevent type=\"ontimer\"><noop/></onevent>",
        "5:57 second-event");
    // "<p>cost 5 " is 10 characters, so the lone '$' is at column 11.
    row("loose dollar", "<p>cost 5 $</p>", "5:11 loose-dollar");
    // Each Cyrillic letter takes one column: <p> 1 to 3, six letters 4 to 9, a space at 10, '&' at
    // 11.
    row("columns in Cyrillic text", "<p>Привет &copy;</p>", "5:11 unknown-entity");
    // The emoji is one code point encoded as a surrogate pair, so it takes columns 4 and 5 and '&'
    // falls at 6.
    row("a character beyond the BMP takes two columns", "<p>\xF0\x9F\x98\x80&copy;</p>", "5:6 unknown-entity");
    row("a later line", "<p>a<br/>\r\nb\r\n  &copy;</p>", "7:3 unknown-entity");
    // References are replaced before variables are read, as an XML parser does.
    row("variable name as a character reference", "<p>$(&#x59;) $(&#89;:e)</p>", "");
    row("dollar as a character reference", "<p>&#36;(Y) &#x24;&#x24;</p>", "");
    // The resolved variable is still checked, and the problem is placed at the '$' in column 4.
    row("reference giving a bad variable", "<p>$(&#x31;x)</p>", "5:4 bad-variable");
    row("reference in an attribute's variable", "<p><a href=\"/s?q=$(&#x71;)\">x</a></p>", "");
}

void TestWmlCheck::cardRules()
{
    QFETCH(QString, body);
    QFETCH(QString, expected);
    QCOMPARE(found(inCard(body)), expected);
}

void TestWmlCheck::deckRules_data()
{
    QTest::addColumn<QString>("deck");
    QTest::addColumn<QString>("expected");
    // A prolog-free deck with one card; the rows below add prologs or extra text around it.
    const QString wml = QStringLiteral("<wml>\r\n<card id=\"a\">\r\n<p>x</p>\r\n</card>\r\n</wml>");
    // A missing DOCTYPE is reported at the very start of the text.
    QTest::newRow("no document type") << wml << "1:1 doctype";
    QTest::newRow("an unknown document type")
        << QStringLiteral("<?xml version=\"1.0\"?>\r\n<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 9.9//EN\" "
                          "\"http://www.wapforum.org/DTD/wml_9.9.xml\">\r\n")
            + wml
        << "2:23 doctype";
    // A foreign root gives two problems at one place: wrong root, and unknown element.
    QTest::newRow("another root") << kProlog + QStringLiteral("<html><p>x</p></html>") << "3:1 misplaced; 3:1 unknown-element";
    QTest::newRow("no root at all") << kProlog << "3:1 misplaced";
    QTest::newRow("unclosed at the end") << kProlog + QStringLiteral("<wml>\r\n<card id=\"a\">\r\n<p>x</p>")
                                         << "3:1 syntax; 4:1 syntax";
    QTest::newRow("unclosed comment") << kProlog + wml + QStringLiteral("\r\n<!-- end") << "8:1 syntax";
    QTest::newRow("second root") << kProlog + wml + QStringLiteral("\r\n<wml/>") << "8:1 syntax; 8:1 misplaced";
    // The place is the 'x' at column 8, after the seven characters of the closing wml tag and a
    // space.
    QTest::newRow("text after the root") << kProlog + wml + QStringLiteral(" x") << "7:8 syntax";
    // The second use of the id is reported at its value: "<card id=\"" is 10 characters, so 'a' is
    // at column 11.
    QTest::newRow("card id used twice")
        << kProlog + QStringLiteral("<wml>\r\n<card id=\"a\"><p><a href=\"#a\">x</a></p></card>\r\n"
                                    "<card id=\"a\"><p><anchor>back<prev/></anchor></p></card>\r\n</wml>")
        << "5:11 duplicate-id";
    QTest::newRow("card with no way back")
        << kProlog + QStringLiteral("<wml>\r\n<card id=\"a\"><p><a href=\"#b\">x</a></p></card>\r\n"
                                    "<card id=\"b\"><p>end</p></card>\r\n</wml>")
        << "5:1 no-way-back";
    // One prev in the template is enough for both cards.
    QTest::newRow("template gives every card a way back")
        << kProlog + QStringLiteral("<wml>\r\n<template><do type=\"prev\"><prev/></do></template>\r\n"
                                    "<card id=\"a\"><p>a</p></card>\r\n<card id=\"b\"><p>b</p></card>\r\n</wml>")
        << "";
    QTest::newRow("card event bound twice")
        << kProlog + QStringLiteral("<wml>\r\n<card id=\"a\" ontimer=\"#a\"><onevent type=\"ontimer\">"
                                    "<noop/></onevent><timer value=\"10\"/><p>x</p></card>\r\n</wml>")
        << "4:42 second-event";
    // The phone refuses such a deck with the same words (WmlLimits).
    const int deepest = WmlLimits::deepestNesting;
    // <p> sits at depth 3 below wml and card, so deepest - 2 nested b elements reach depth deepest
    // + 1; the last <b> starts at column 4 + 3 * (deepest - 3).
    QTest::newRow("nested one level too deep")
        << inCard(QStringLiteral("<p>") + QStringLiteral("<b>").repeated(deepest - 2) + QStringLiteral("x") +
                  QStringLiteral("</b>").repeated(deepest - 2) + QStringLiteral("</p>"))
        << QStringLiteral("5:%1 syntax").arg(4 + 3 * (deepest - 3));
    // head placed after a card is misplaced, reported at the start of its line.
    QTest::newRow("head in the wrong place")
        << kProlog + QStringLiteral("<wml>\r\n<card id=\"a\"><p>x</p></card>\r\n<head><meta content=\"x\"/></head>\r\n</wml>")
        << "5:1 misplaced";
}

void TestWmlCheck::deckRules()
{
    QFETCH(QString, deck);
    QFETCH(QString, expected);
    QCOMPARE(found(deck), expected);
}

void TestWmlCheck::validDecksPassClean_data()
{
    QTest::addColumn<QString>("deck");
    // Both skeleton documents must pass with no problem of any kind.
    QTest::newRow("start-up document") << Skeletons::startupDocument();
    QTest::newRow("default document") << Skeletons::defaultDocument();
    // The tag commands' snippets that WML 1.2 knows, placed in a card.
    for (const char *snippet : {"<p><b>x</b> <em>x</em> <u>x</u> <big>x</big> <small>x</small></p>",
                                "<p align=\"left\">x</p><p align=\"center\">x</p><p align=\"right\">x</p>",
                                "<p>a<br/>b&nbsp;c</p>"})
        QTest::newRow(snippet) << inCard(QString::fromUtf8(snippet));
    // With deepestNesting - 3 b elements the deepest one sits exactly at deepestNesting, one level
    // less than the failing deck rule.
    QTest::newRow("nested as deep as a phone reads")
        << inCard(QStringLiteral("<p>") + QStringLiteral("<b>").repeated(WmlLimits::deepestNesting - 3) + QStringLiteral("x") +
                  QStringLiteral("</b>").repeated(WmlLimits::deepestNesting - 3) + QStringLiteral("</p>"));
    // One deck that exercises head, template, events, timer, forms, tables, pre, comments, CDATA,
    // character references, variables and "$$", all of which must pass.
    QTest::newRow("a deck of everything") << kProlog + QStringLiteral(
        "<wml>\r\n<head><access domain=\"example.com\"/><meta name=\"k\" content=\"v\" forua=\"true\"/></head>\r\n"
        "<template onenterbackward=\"#main\"><do type=\"prev\" label=\"Назад\"><prev/></do></template>\r\n"
        "<card id=\"main\" title=\"$(title:e)\" newcontext=\"true\" ordered=\"false\">\r\n"
        "<onevent type=\"onenterforward\"><refresh><setvar name=\"n\" value=\"1\"/></refresh></onevent>\r\n"
        "<timer name=\"t\" value=\"$(delay)\"/>\r\n"
        "<do type=\"accept\" name=\"ok\"><go href=\"/send\" method=\"post\"><postfield name=\"q\" value=\"$q\"/></go></do>\r\n"
        "<p align=\"center\" mode=\"nowrap\">Цена: 5 $$ &amp; &lt;&gt; &#169; &#x20AC;<br/>\r\n"
        "<input name=\"q\" type=\"password\" size=\"10\" maxlength=\"20\" emptyok=\"true\" format=\"*M\"/>\r\n"
        "<select name=\"s\" multiple=\"true\" tabindex=\"2\"><optgroup title=\"g\"><option value=\"1\" "
        "onpick=\"#second\">один</option></optgroup><option>два<onevent type=\"onpick\"><noop/></onevent></option></select>\r\n"
        "<fieldset title=\"f\">текст <b>жирный</b></fieldset>\r\n"
        "<img src=\"a.wbmp\" alt=\"a\" align=\"middle\" width=\"50%\" height=\"20\"/>\r\n"
        "<anchor title=\"t\">назад<prev/></anchor> <a href=\"#second\" accesskey=\"1\">дальше</a>\r\n"
        "<table columns=\"2\" align=\"LC\"><tr><td>1</td><td><i>2</i></td></tr></table>\r\n"
        "</p>\r\n<pre xml:space=\"preserve\">  как есть  <b>b</b></pre>\r\n<!-- комментарий -->\r\n"
        "<p><![CDATA[a < b & c]]></p>\r\n</card>\r\n"
        "<card id=\"second\"><p><a href=\"#main\">назад</a></p></card>\r\n</wml>\r\n");
}

void TestWmlCheck::validDecksPassClean()
{
    QFETCH(QString, deck);
    QCOMPARE(found(deck), QString());
}

void TestWmlCheck::prescribedSnippetsWmlRefuses_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("expected");
    // The line dialog's markup has no WML counterpart: hr is an unknown element, and its rest of
    // the markup gives a syntax error at column 58.
    LineFields line{QStringLiteral("100"), QStringLiteral("2"), Alignment::Center, QStringLiteral("Red")};
    QTest::newRow("the line dialog's hr") << QStringLiteral("<p>") + LineMarkup::build(line) + QStringLiteral("</p>")
                                          << "5:4 unknown-element; 5:58 syntax";
    TableFields table;
    table.rows = 1;
    table.columns = 1;
    QTest::newRow("the table's extra attributes")
        << QStringLiteral("<p>") + TableMarkup::build(table) + QStringLiteral("</p>")
        << "5:4 missing-attribute; 5:24 unknown-attribute; 5:35 unknown-attribute; 5:47 unknown-attribute; "
           "5:59 unknown-attribute; 5:76 unknown-attribute; 5:89 unknown-attribute; 5:106 unknown-attribute; "
           "6:1 unknown-element";
    // Builds the image markup from these fields; two of its attributes are unknown to WML.
    const PictureFields picture{PictureFields::Source::OwnImage, {}, {}, QStringLiteral("pic"), QStringLiteral("32"),
                                QStringLiteral("32"), QStringLiteral("Red"), QStringLiteral("x")};
    QTest::newRow("the image's style") << QStringLiteral("<p>") + PictureMarkup::build(picture) + QStringLiteral("</p>")
                                       << "5:24 unknown-attribute; 5:58 unknown-attribute";
    QTest::newRow("strike-through") << QStringLiteral("<p><strike>x</strike></p>") << "5:4 unknown-element";
}

void TestWmlCheck::prescribedSnippetsWmlRefuses()
{
    QFETCH(QString, body);
    QFETCH(QString, expected);
    QCOMPARE(found(inCard(body)), expected);
}

// Each version's own differences, reported only where they apply.
void TestWmlCheck::versions_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("rules");
    // Several rows share a body, so the row name joins the version and the body to stay unique.
    const auto row = [](const char *version, const char *body, const char *expected, const char *rules) {
        QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(version), QString::fromUtf8(body))))
            << QString::fromLatin1(version) << QString::fromUtf8(body) << QString::fromUtf8(expected)
            << QString::fromLatin1(rules);
    };
    // This body uses only what all three versions share, so it must pass under each of them.
    const char *clean = "<p><a href=\"#c\">x</a><br/><input name=\"n\" emptyok=\"true\"/></p>";
    for (const char *v : {"1.1", "1.2", "1.3"})
        row(v, clean, "", qPrintable(QStringLiteral("WML ") + QLatin1String(v)));
    row("1.1", "<pre>x</pre>", "5:1 unknown-element", "WML 1.1");
    row("1.2", "<pre>x</pre>", "", "WML 1.2");
    row("1.1", "<p><a href=\"#c\" accesskey=\"1\">x</a></p>", "5:17 unknown-attribute", "WML 1.1");
    row("1.1", "<p><input name=\"n\" accesskey=\"1\"/></p>", "5:20 unknown-attribute", "WML 1.1");
    row("1.2", "<p><a href=\"#c\" accesskey=\"1\">x</a></p>", "", "WML 1.2");
    row("1.1", "<do type=\"a\"><go href=\"#c\" enctype=\"multipart/form-data\"/></do>", "5:28 unknown-attribute",
        "WML 1.1");
    row("1.2", "<do type=\"a\"><go href=\"#c\" cache-control=\"no-cache\"/></do>", "5:28 unknown-attribute", "WML 1.2");
    row("1.3", "<do type=\"a\"><go href=\"#c\" cache-control=\"no-cache\" enctype=\"x\"/></do>", "", "WML 1.3");
    // WML 1.3 knows cache-control but checks its value: the prefix takes 27 columns and
    // "cache-control=\"" 15 more, so the value is at column 43.
    row("1.3", "<do type=\"a\"><go href=\"#c\" cache-control=\"always\"/></do>", "5:43 bad-value", "WML 1.3");
    // A browser maker's name for the 1.1 definition: its rules, and a warning.
    row("PHONE.COM 1.1", "<pre>x</pre>", "2:23 doctype; 5:1 unknown-element", "WML 1.1");
    row("none", "<pre>x</pre>", "3:1 doctype", "WML 1.2");
}

void TestWmlCheck::versions()
{
    QFETCH(QString, version);
    QFETCH(QString, body);
    QFETCH(QString, expected);
    QFETCH(QString, rules);
    // PHONE.COM and none are special cases; every other version goes into the standard public
    // identifier.
    const QString id = version == u"PHONE.COM 1.1" ? QStringLiteral("-//PHONE.COM//DTD WML 1.1//EN")
        : version == u"none"                     ? QString()
                                                 : QStringLiteral("-//WAPFORUM//DTD WML %1//EN").arg(version);
    const QString doctype = id.isEmpty() ? QStringLiteral("<!-- no document type -->\r\n")
                                         : QStringLiteral("<!DOCTYPE wml PUBLIC \"%1\" \"x.dtd\">\r\n").arg(id);
    const QString deck = QStringLiteral("<?xml version=\"1.0\"?>\r\n") + doctype
        + QStringLiteral("<wml>\r\n<card id=\"c\">\r\n") + body + QStringLiteral("\r\n</card>\r\n</wml>");
    QCOMPARE(found(deck), expected);
    // Checks the same deck a second time with the default size limit, so that its Report can be
    // passed to rulesNote.
    const WmlCheck::Report report = WmlCheck::check(deck.toUtf8(), {DeckSize::defaultLimit, false});
    // The note is a Russian prefix followed by the rule set actually applied; with no DOCTYPE that
    // is WML 1.2.
    QCOMPARE(WmlCheck::rulesNote(report), QStringLiteral("правила ") + rules);
}

// A byte order mark is no text; anything before the declaration is an error where it stands.
void TestWmlCheck::bytesBeforeTheDeclaration_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("expected");
    // A UTF-8 byte order mark alone draws no problem at all.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF") << "";
    QTest::newRow("line break") << QByteArray("\r\n") << "1:1 syntax";
    // The mark takes no column, so the space after it is reported at column 2.
    QTest::newRow("mark, then a space") << QByteArray("\xEF\xBB\xBF ") << "1:2 syntax";
    QTest::newRow("comment") << QByteArray("<!-- x -->") << "1:1 syntax";
}

void TestWmlCheck::bytesBeforeTheDeclaration()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, expected);
    // before is joined to the bytes, so the tested bytes stay exactly as given rather than passing
    // through QString.
    const QByteArray deck = before + inCard(QStringLiteral("<p>x</p>")).toUtf8();
    QStringList rows;
    const WmlCheck::Report report = WmlCheck::check(deck);
    for (const Problem &p : report.problems)
        rows << QStringLiteral("%1:%2 %3").arg(p.line).arg(p.column).arg(QLatin1String(problemKindName(p.kind).data()));
    QCOMPARE(rows.join(QStringLiteral("; ")), expected);
    // Such a deck is not compiled: the compiler's own words never show.
    QCOMPARE(report.deckBytes >= 0, expected.isEmpty());
}

void TestWmlCheck::problemsCarryRussianMessagesAndSeverity()
{
    // Two problems are expected: the img missing its alt, then the '$' that starts no variable.
    const QList<Problem> problems = WmlCheck::checkMarkup(inCard(QStringLiteral("<p><img src=\"a\"/> 5 $</p>")).toUtf8());
    QCOMPARE(problems.size(), 2);
    // Only the DOCTYPE's public identifier contains "1.2", so the replacement moves the same card
    // to WML 1.1 rules.
    const QList<Problem> older = WmlCheck::checkMarkup(
        inCard(QStringLiteral("<p><a href=\"#c\" accesskey=\"1\">x</a></p>")).replace(QStringLiteral("1.2"), QStringLiteral("1.1")).toUtf8());
    QCOMPARE(older.size(), 1);
    QCOMPARE(older[0].message, QStringLiteral("У элемента <a> в WML 1.1 нет атрибута accesskey (он есть с WML 1.2)"));
    QCOMPARE(problems[0].severity, Severity::Error);
    QCOMPARE(problems[0].message, QStringLiteral("У элемента <img> нет обязательного атрибута alt"));
    QCOMPARE(problems[1].severity, Severity::Warning);
    QCOMPARE(problems[1].message, QStringLiteral("Знак $ не начинает ссылку на переменную; сам знак пишется $$"));
    // The byte place covers the name, for the editor's marks.
    QCOMPARE(problems[0].length, 4);
}

void TestWmlCheck::compiledSizeAndLimit()
{
    const QByteArray deck = Skeletons::defaultDocument().toUtf8();
    const WmlCheck::Report report = WmlCheck::check(deck);
    // The compiled size must be positive and below the length of the source text.
    QVERIFY2(report.deckBytes > 20 && report.deckBytes < deck.size(), qPrintable(QString::number(report.deckBytes)));
    QCOMPARE(report.problems.size(), 0);

    // A limit one byte below the compiled size draws exactly one warning, DeckTooLarge.
    const WmlCheck::Report tight = WmlCheck::check(deck, {report.deckBytes - 1, true});
    QCOMPARE(tight.problems.size(), 1);
    QCOMPARE(tight.problems[0].kind, ProblemKind::DeckTooLarge);
    QCOMPARE(tight.problems[0].severity, Severity::Warning);
    // A limit equal to the compiled size passes, so the limit is inclusive.
    QCOMPARE(WmlCheck::check(deck, {report.deckBytes, true}).problems.size(), 0);

    // A deck with syntax errors is not compiled; one libwbxml2 refuses is reported, not fatal.
    QCOMPARE(WmlCheck::check("<wml><card>").deckBytes, -1);
    // This deck has no prolog.
    const WmlCheck::Report refused = WmlCheck::check("<wml><card id=\"a\"><p>x</p></card></wml>");
    QCOMPARE(refused.errors(), 1);  // the document type
}

QTEST_APPLESS_MAIN(TestWmlCheck)
#include "tst_wml_check.moc"
