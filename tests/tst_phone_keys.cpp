// The phone's user agent without a window, for what a developer tests a
// deck with: accesskeys by WML version, a focus on nothing, local addresses
// that are no deck (a server's program, a query, a missing file, WMLScript),
// the guard against endless moves, and other deck files in their declared encoding.
#include "phone/core/CardScreen.h"
#include "phone/core/DeckFile.h"
#include "phone/core/PhoneAgent.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace phone;

namespace {

// Exercises PhoneAgent with no window. Each slot starts a deck built by deck(), sometimes with a
// path in a temporary folder so that relative links resolve to files written there. It then drives
// the agent with select, focus, back or start and reads the resulting Screen. shown() flattens a
// screen to the text of its lines for comparison. declaredEncoding is checked alone on byte
// prefixes.
QString deck(const QString &body, const QString &version = QStringLiteral("1.2"))
{
    QString doctype;
    // An empty version means no doctype at all, which accessKeysByVersion uses for a deck without
    // a DTD.
    if (!version.isEmpty()) {
        doctype = QStringLiteral("<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML %1//EN\" "
                                 "\"http://www.wapforum.org/DTD/wml%2.dtd\">\n")
                      .arg(version, QString(version).remove(u'.'));
    }
    return QStringLiteral("<?xml version=\"1.0\"?>\n") + doctype + QStringLiteral("<wml>\n%1\n</wml>\n").arg(body);
}

// The screen's lines as text, one "/" between them.
QString shown(const Screen &screen)
{
    QStringList lines;
    for (const Line &line : screen.lines) {
        QString text;
        // A line's items are joined with nothing between them, so a link and the text after it run
        // together.
        for (const Item &item : line.items)
            text += item.text;
        lines << text;
    }
    return lines.join(QStringLiteral(" / "));
}

// Returns true only when the file opens and every byte is written; a short write counts as
// failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestPhoneKeys : public QObject
{
    Q_OBJECT

private slots:
    void accessKeysByVersion_data();
    void accessKeysByVersion();
    void focusOnNothingSelectsNothing();
    void localAddressesShowTheirRequest_data();
    void localAddressesShowTheirRequest();
    void wmlScriptIsNamedWithItsCall();
    void endlessMovesStopWithANotice();
    void otherDecksInTheirDeclaredEncoding_data();
    void otherDecksInTheirDeclaredEncoding();
    void declarations_data();
    void declarations();
};

// Accesskeys apply in 1.2, 1.3 and a deck with no DTD, and not in 1.1.
void TestPhoneKeys::accessKeysByVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("keys");
    QTest::newRow("1.2") << QStringLiteral("1.2") << true;
    QTest::newRow("1.3") << QStringLiteral("1.3") << true;
    QTest::newRow("no DTD") << QString() << true;
    QTest::newRow("1.1 has none") << QStringLiteral("1.1") << false;
}

// Focusables in document order: link один 0, link два 1, input 2, select 3. accessKeyFocusable
// gives the index that holds the key, or -1. No element has key 1, since the first link has no
// accesskey, so it is -1 in every version.
void TestPhoneKeys::accessKeysByVersion()
{
    QFETCH(QString, version);
    QFETCH(bool, keys);
    PhoneAgent agent;
    agent.start(deck(QStringLiteral("<card><p><a href=\"#b\">один</a> <a accesskey=\"2\" href=\"#b\">два</a>"
                                    "<input name=\"n\" accesskey=\"#\"/><select name=\"s\" accesskey=\"*\">"
                                    "<option>x</option></select></p></card><card id=\"b\"><p>B</p></card>"),
                     version),
                {});
    const Screen &screen = agent.screen();
    QCOMPARE(accessKeyFocusable(screen, u'2'), keys ? 1 : -1);
    QCOMPARE(accessKeyFocusable(screen, u'#'), keys ? 2 : -1);
    QCOMPARE(accessKeyFocusable(screen, u'*'), keys ? 3 : -1);
    QCOMPARE(accessKeyFocusable(screen, u'1'), -1);
}

// focus(-1) clears the focus, and select then does nothing: the title stays empty because the
// first card has none.
void TestPhoneKeys::focusOnNothingSelectsNothing()
{
    PhoneAgent agent;
    agent.start(deck(QStringLiteral("<card><p><a href=\"#b\">b</a><input name=\"n\"/></p></card>"
                                    "<card id=\"b\" title=\"B\"><p>B</p></card>")),
                {});
    agent.focus(-1);
    agent.select();
    QCOMPARE(agent.screen().title, QString());
    // setInput by index 1, the input, changes its value without giving it the focus.
    QVERIFY(agent.setInput(1, QStringLiteral("x")));
    QCOMPARE(agent.screen().focused, -1);  // the redrawn card keeps no focus
    agent.focus(5);                        // past the card's links: nothing changes
    QCOMPARE(agent.screen().focused, -1);
    // Index 0 is the link, so select goes to card B.
    agent.focus(0);
    agent.select();
    QCOMPARE(agent.screen().title, QStringLiteral("B"));
}

// Each case gives a go element, the expected method and address, and the body lines a POST shows.
// The card's onenterforward sets q to чай & кофе before anything is selected.
void TestPhoneKeys::localAddressesShowTheirRequest_data()
{
    QTest::addColumn<QString>("go");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("address");  // after the folder
    QTest::addColumn<QString>("lines");    // after the method and address line

    // $(q) is substituted. In a GET address it is percent-escaped, so the & inside the value
    // becomes %26 and cannot split the query.
    const QString fields = QStringLiteral("<postfield name=\"q\" value=\"$(q)\"/><postfield name=\"n\" value=\"2\"/>");
    QTest::newRow("GET to a script")
        << QStringLiteral("<go href=\"search.php\">%1</go>").arg(fields) << QStringLiteral("GET")
        << QStringLiteral("/search.php?q=%D1%87%D0%B0%D0%B9%20%26%20%D0%BA%D0%BE%D1%84%D0%B5&n=2") << QString();
    // POST shows each field as name=value, unescaped, one per line; shown() joins those lines with
    // /.
    QTest::newRow("POST to a script")
        << QStringLiteral("<go method=\"post\" href=\"cgi/send.cgi\">%1</go>").arg(fields) << QStringLiteral("POST")
        << QStringLiteral("/cgi/send.cgi") << QStringLiteral("q=чай & кофе / n=2");
    // An address with a query of its own keeps it, and the fields follow after an &.
    QTest::newRow("a query of its own")
        << QStringLiteral("<go href=\"order?x=1\">%1</go>").arg(fields) << QStringLiteral("GET")
        << QStringLiteral("/order?x=1&q=%D1%87%D0%B0%D0%B9%20%26%20%D0%BA%D0%BE%D1%84%D0%B5&n=2") << QString();
    // An upper-case .ASP still counts as a server's program. With no fields there is no query at
    // all.
    QTest::newRow("asp without fields") << QStringLiteral("<go href=\"a.ASP\"/>") << QStringLiteral("GET")
                                        << QStringLiteral("/a.ASP") << QString();
    // The fragment after # is dropped from the request's address.
    QTest::newRow("jsp") << QStringLiteral("<go href=\"x.jsp#c\"/>") << QStringLiteral("GET")
                         << QStringLiteral("/x.jsp") << QString();
    // A .wml file that does not exist gives the same request screen, with the reason Файла нет.
    QTest::newRow("a missing deck") << QStringLiteral("<go href=\"missing.wml\"/>") << QStringLiteral("GET")
                                    << QStringLiteral("/missing.wml") << QString();
}

void TestPhoneKeys::localAddressesShowTheirRequest()
{
    QFETCH(QString, go);
    QFETCH(QString, method);
    QFETCH(QString, address);
    QFETCH(QString, lines);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Only search.php is written, so every other address in these cases has no file behind it.
    QVERIFY(writeFile(folder.filePath(QStringLiteral("search.php")), "<?php echo 1; ?>"));  // there, but no deck
    PhoneAgent agent;
    // The refresh in onenterforward sets q on entry, so $(q) holds a space and an ampersand; &amp;
    // is the XML escape of &.
    agent.start(deck(QStringLiteral("<card title=\"Форма\"><onevent type=\"onenterforward\"><refresh>"
                                    "<setvar name=\"q\" value=\"чай &amp; кофе\"/></refresh></onevent>"
                                    "<p><anchor>send%1</anchor></p></card>")
                         .arg(go)),
                folder.filePath(QStringLiteral("main.wml")));
    // The anchor is the card's only focusable and is focused at start, so select fires its go.
    agent.select();
    const Screen &screen = agent.screen();
    // NoNetwork: the request is shown, never sent.
    QCOMPARE(screen.state, Screen::State::NoNetwork);
    QCOMPARE(screen.title, QStringLiteral("Запрос"));
    QCOMPARE(screen.request.method, method);
    QCOMPARE(screen.request.address, folder.path() + address);
    // The first line gives the reason nothing loaded: no file for the missing deck, a server's
    // program otherwise.
    const QString why = QTest::currentDataTag() == QLatin1String("a missing deck") ? QStringLiteral("Файла нет")
                                                                                    : QStringLiteral("Программа сервера");
    QString expected = why + QStringLiteral(" / Телефон отправил бы запрос: / ") + method + u' ' + folder.path() + address;
    if (!lines.isEmpty())
        expected += QStringLiteral(" / ") + lines;
    QCOMPARE(shown(screen), expected);
    // C goes back to the form as it was.
    agent.back();
    QCOMPARE(agent.screen().title, QStringLiteral("Форма"));
    // Focus 0 is the anchor, as it was before select.
    QCOMPARE(agent.screen().focused, 0);
}

// The call after # is shown percent-decoded, so add(1,%27x%27) reads add(1,'x'). The script file
// exists but is not run.
void TestPhoneKeys::wmlScriptIsNamedWithItsCall()
{
    QTemporaryDir folder;
    QVERIFY(writeFile(folder.filePath(QStringLiteral("calc.wmls")), "extern function add(a, b) { return a + b; }"));
    PhoneAgent agent;
    agent.start(deck(QStringLiteral("<card><p><a href=\"calc.wmls#add(1,%27x%27)\">+</a></p></card>")),
                folder.filePath(QStringLiteral("main.wml")));
    agent.select();
    QCOMPARE(agent.screen().title, QStringLiteral("WMLScript"));
    QCOMPARE(shown(agent.screen()), QStringLiteral("calc.wmls / WMLScript не поддерживается / Вызов: add(1,'x')"));
    // Back leaves the notice for the card, and the state returns to Card.
    agent.back();
    QCOMPARE(agent.screen().state, Screen::State::Card);
}

// Cards a and b each go to the other on entry, so the start never settles. The agent stops after
// too many moves in a row, shows a Problem screen and writes the notice to the log.
void TestPhoneKeys::endlessMovesStopWithANotice()
{
    PhoneAgent agent;
    agent.start(deck(QStringLiteral("<card id=\"a\" title=\"A\" onenterforward=\"#b\"><p>A</p></card>"
                                    "<card id=\"b\" title=\"B\" onenterforward=\"#a\"><p>B</p></card>")),
                {});
    QCOMPARE(agent.screen().state, Screen::State::Problem);
    QCOMPARE(shown(agent.screen()), QStringLiteral("Слишком много переходов подряд"));
    QVERIFY(agent.log().contains(QStringLiteral("Слишком много переходов подряд")));
    agent.back();  // the card it stopped on shows under the notice
    QCOMPARE(agent.screen().state, Screen::State::Card);
    // Which card it stopped on depends on where the count ran out, so either title passes.
    QVERIFY(agent.screen().title == u"A" || agent.screen().title == u"B");
}

// Each case writes other.wml in an encoding and checks that it reads back as the words. Empty and
// x-no-such write windows-1251 bytes that no usable declaration names, so the agent has to detect
// the Cyrillic itself.
void TestPhoneKeys::otherDecksInTheirDeclaredEncoding_data()
{
    QTest::addColumn<QString>("encoding");  // as declared; empty: no declaration
    QTest::addColumn<QString>("words");
    QTest::newRow("ISO-8859-1") << QStringLiteral("ISO-8859-1") << QStringLiteral("café crème");
    QTest::newRow("KOI8-R") << QStringLiteral("KOI8-R") << QStringLiteral("привет, мир");
    QTest::newRow("windows-1251") << QStringLiteral("windows-1251") << QStringLiteral("привет, мир");
    // The utf-8 case puts single quotes in the declaration, which must be read as well.
    QTest::newRow("utf-8, single quotes") << QStringLiteral("utf-8") << QStringLiteral("ünïcödé и кириллица");
    QTest::newRow("none: detected") << QString() << QStringLiteral("привет, мир");
    QTest::newRow("unknown: detected") << QStringLiteral("x-no-such") << QStringLiteral("привет, мир");
}

void TestPhoneKeys::otherDecksInTheirDeclaredEncoding()
{
    QFETCH(QString, encoding);
    QFETCH(QString, words);
    QTemporaryDir folder;
    const QString body = QStringLiteral("<wml><card title=\"T\"><p>%1</p></card></wml>").arg(words);
    QByteArray bytes;
    if (encoding.startsWith(u"utf")) {
        bytes = "<?xml version='1.0' encoding='" + encoding.toLatin1() + "'?>\n" + body.toUtf8();
    } else {
        // No name, or an x- name, falls back to windows-1251 for the bytes; the declaration still
        // names the unknown encoding.
        const QByteArray name = encoding.isEmpty() || encoding.startsWith(u"x-") ? "windows-1251" : encoding.toLatin1();
        QStringEncoder encoder(name.constData());
        // An encoding Qt cannot produce fails the case here rather than writing wrong bytes.
        QVERIFY(encoder.isValid());
        const QString head = encoding.isEmpty() ? QString()
                                                : QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n").arg(encoding);
        // The declaration is encoded together with the body; it is plain ASCII, which all three
        // single-byte encodings write as the same bytes.
        bytes = encoder(head + body);
    }
    const QString other = folder.filePath(QStringLiteral("other.wml"));
    QVERIFY(writeFile(other, bytes));
    PhoneAgent agent;
    // main.wml is never written; its path only gives the folder in which other.wml is found.
    agent.start(deck(QStringLiteral("<card><p><a href=\"other.wml\">go</a></p></card>")),
                folder.filePath(QStringLiteral("main.wml")));
    agent.select();
    QCOMPARE(agent.screen().title, QStringLiteral("T"));
    QCOMPARE(shown(agent.screen()), words);
}

// A name is read only from a declaration at the very start of the bytes, after an optional UTF-8
// BOM. Spaces around = and either kind of quote are allowed, and the name's case is kept. An
// encoding attribute elsewhere, a leading space or no declaration give no name.
void TestPhoneKeys::declarations_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QString>("encoding");
    QTest::newRow("double quotes") << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><wml/>")
                                   << QStringLiteral("ISO-8859-1");
    QTest::newRow("after a BOM") << QByteArray("\xEF\xBB\xBF<?xml version='1.0' encoding = 'koi8-r' ?>")
                                 << QStringLiteral("koi8-r");
    QTest::newRow("no encoding") << QByteArray("<?xml version=\"1.0\"?><wml encoding=\"x\"/>") << QString();
    QTest::newRow("not at the start") << QByteArray(" <?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>") << QString();
    QTest::newRow("no declaration") << QByteArray("<wml/>") << QString();
}

void TestPhoneKeys::declarations()
{
    QFETCH(QByteArray, head);
    QFETCH(QString, encoding);
    QCOMPARE(declaredEncoding(head), encoding);
}

// No widgets are made, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestPhoneKeys)
#include "tst_phone_keys.moc"
