// The WML check of what lies around the markup: a deck's bytes against the
// encoding it declares (as a file, and as the editor will save it), and its
// links to other decks of the site, in a real folder.
#include "check/core/WmlCheck.h"
#include "text/core/Encoding.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray prolog(const char *declaration)
{
    return QByteArray(declaration) + "\r\n<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.2//EN\" "
                                     "\"http://www.wapforum.org/DTD/wml12.dtd\">\r\n";
}

// A deck in UTF-8 whose one card "c" holds `body` from line 5, column 1.
QByteArray deck(const char *declaration, const QByteArray &body)
{
    return prolog(declaration) + "<wml>\r\n<card id=\"c\">\r\n" + body + "\r\n</card>\r\n</wml>";
}

// Each problem becomes "line:column kind severity", and the rows are joined by "; ". A report
// without problems gives the empty string, which the tables use for a clean deck.
QString rows(const WmlCheck::Report &report)
{
    QStringList rows;
    for (const Problem &p : report.problems) {
        rows << QStringLiteral("%1:%2 %3 %4")
                    .arg(p.line)
                    .arg(p.column)
                    .arg(QLatin1String(problemKindName(p.kind).data()), severityName(p.severity));
    }
    return rows.join(QStringLiteral("; "));
}

// The file's bytes checked as --check and Open read them: the text detected as the editor does.
WmlCheck::Report checkFile(const QByteArray &bytes, const QString &folder = {})
{
    WmlCheck::Options options;
    // Compiling is off. With an empty folder, links to other decks are not looked for, as the end
    // of linksBetweenDecks shows.
    options.compile = false;
    options.folder = folder;
    // The raw bytes go along with the converted text, so the check can hold them against the
    // encoding the deck declares.
    options.fileBytes = bytes;
    // Bytes that pass as UTF-8 take the editor's UTF-8 path, and anything else is read as
    // Windows-1251. Either way a wrongly declared deck still gives text to check.
    const QByteArray text = Encoding::isUtf8Text(bytes) ? Encoding::utf8FileToEditor(bytes) : Encoding::cp1251ToUtf8(bytes);
    return WmlCheck::check(text, options);
}

const QByteArray kCyrillic = "<p>\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82</p>";  // "<p>Привет</p>" in UTF-8

} // namespace

class TestDeckFiles : public QObject
{
    Q_OBJECT

private slots:
    void bytesAgainstTheDeclaration_data();
    void bytesAgainstTheDeclaration();
    void declarationAgainstTheSavingEncoding_data();
    void declarationAgainstTheSavingEncoding();
    void linksBetweenDecks();
};

void TestDeckFiles::bytesAgainstTheDeclaration_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    const QByteArray cp1251 = Encoding::utf8ToCp1251(kCyrillic);
    QTest::newRow("UTF-8 declared, UTF-8 bytes") << deck("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", kCyrillic) << "";
    QTest::newRow("UTF-8 declared, Windows-1251 bytes")
        << deck("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", cp1251) << "5:4 encoding error";
    QTest::newRow("nothing declared, Windows-1251 bytes")
        << deck("<?xml version=\"1.0\"?>", cp1251) << "5:4 encoding error";
    QTest::newRow("the first bad byte after good characters")
        << deck("<?xml version=\"1.0\"?>", kCyrillic + "\r\n<p>\xd0\xaf\xff</p>") << "6:6 encoding error";
    QTest::newRow("Windows-1251 declared, its bytes")
        << deck("<?xml version=\"1.0\" encoding=\"windows-1251\"?>", cp1251) << "";
    // Declaring Windows-1251 over UTF-8 bytes is only a warning, while declaring UTF-8 over
    // Windows-1251 bytes is an error.
    QTest::newRow("Windows-1251 declared, UTF-8 bytes")
        << deck("<?xml version=\"1.0\" encoding=\"Windows-1251\"?>", kCyrillic) << "5:4 encoding warning";
    // KOI8-R is not held against the bytes: Windows-1251 bytes under it pass, and so do UTF-8
    // bytes behind a byte order mark with no encoding named.
    QTest::newRow("KOI8-R declared, any high bytes")
        << deck("<?xml version=\"1.0\" encoding=\"KOI8-R\"?>", cp1251) << "";
    QTest::newRow("a byte order mark, UTF-8 bytes")
        << QByteArray("\xEF\xBB\xBF") + deck("<?xml version=\"1.0\"?>", kCyrillic) << "";
}

void TestDeckFiles::bytesAgainstTheDeclaration()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(rows(checkFile(bytes)), expected);
}

void TestDeckFiles::declarationAgainstTheSavingEncoding_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<TextEncoding>("saving");
    QTest::addColumn<QString>("expected");
    // Each row is the deck as editor text, which is already UTF-8, then the encoding it will be
    // saved in and the expected report.
    const auto row = [](const char *name, const char *declaration, const QByteArray &body, TextEncoding saving,
                        const char *expected) {
        QTest::newRow(name) << deck(declaration, body) << saving << QString::fromLatin1(expected);
    };
    // Column 31 is where the declared name begins, because `<?xml version="1.0" encoding="` is 30
    // characters long. With no encoding attribute the problem sits at 1:1, the start of the
    // declaration.
    row("ANSI declaring UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", kCyrillic, TextEncoding::Ansi,
        "1:31 encoding error");
    row("ANSI declaring nothing", "<?xml version=\"1.0\"?>", kCyrillic, TextEncoding::Ansi, "1:1 encoding error");
    row("ANSI declaring windows-1251", "<?xml version=\"1.0\" encoding=\"windows-1251\"?>", kCyrillic,
        TextEncoding::Ansi, "");
    row("ANSI declaring KOI8-R keeps its bytes", "<?xml version=\"1.0\" encoding=\"KOI8-R\"?>", kCyrillic,
        TextEncoding::Ansi, "");
    // A deck of ASCII alone may declare UTF-8 and still be saved as ANSI without a problem.
    row("ANSI of ASCII alone declaring UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<p>x</p>",
        TextEncoding::Ansi, "");
    // Saved as UTF-8, a deck that declares nothing passes, while one naming windows-1251 or
    // ISO-8859-1 does not.
    row("UTF-8 declaring windows-1251", "<?xml version=\"1.0\" encoding=\"windows-1251\"?>", kCyrillic,
        TextEncoding::Utf8, "1:31 encoding error");
    row("UTF-8 declaring ISO-8859-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", kCyrillic,
        TextEncoding::Utf8, "1:31 encoding error");
    row("UTF-8 declaring nothing", "<?xml version=\"1.0\"?>", kCyrillic, TextEncoding::Utf8, "");
}

void TestDeckFiles::declarationAgainstTheSavingEncoding()
{
    QFETCH(QByteArray, text);
    QFETCH(TextEncoding, saving);
    QFETCH(QString, expected);
    WmlCheck::Options options;
    options.compile = false;
    // Only the saving encoding is set, with no file bytes: the declaration is compared with the
    // encoding the document will be saved in.
    options.saveEncoding = saving;
    const WmlCheck::Report report = WmlCheck::check(text, options);
    QCOMPARE(rows(report), expected);
    // Each expected problem's first message must carry the advice to write an encoding= attribute,
    // and the message is printed if it doesn't.
    if (!expected.isEmpty())
        QVERIFY2(report.problems[0].message.contains(QStringLiteral("впишите encoding=")), qPrintable(report.problems[0].message));
}

void TestDeckFiles::linksBetweenDecks()
{
    QTemporaryDir site;
    QVERIFY(QDir(site.path()).mkpath(QStringLiteral("sub")));
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile file(site.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // other.wml and sub/deep.wml each hold card "c", and pic.wbmp only has to exist.
    write(QStringLiteral("other.wml"), deck("<?xml version=\"1.0\"?>", "<p><a href=\"index.wml\">x</a></p>"));
    write(QStringLiteral("sub/deep.wml"), deck("<?xml version=\"1.0\"?>", "<p>x</p>"));
    write(QStringLiteral("pic.wbmp"), "x");
    const QByteArray index = deck("<?xml version=\"1.0\"?>",
                                  "<p><a href=\"other.wml#c\">1</a> <a href=\"other.wml#gone\">2</a>\r\n"
                                  "<a href=\"missing.wml\">3</a> <a href=\"sub/deep.wml#c\">4</a>\r\n"
                                  "<a href=\"http://example.com/x.wml\">5</a> <a href=\"/root.wml\">6</a>\r\n"
                                  "<img src=\"pic.wbmp\" alt=\"\"/><img src=\"gone.wbmp\" alt=\"\"/>\r\n"
                                  "<a href=\"other.wml?x=1\">7</a> <a href=\"$(next).wml\">8</a></p>");
    // 5:50 is the "#" of "#gone", the fragment rather than the link's start. 6:10 and 8:39 are the
    // first characters of "missing.wml" and "gone.wbmp" after their opening quotes.
    QCOMPARE(rows(checkFile(index, site.path())),
             QStringLiteral("5:50 missing-card warning; 6:10 missing-file warning; 8:39 missing-file warning"));
    // The deck is checked again to read the messages. Problems come in line order, so [0] is the
    // missing card and [1] the missing file.
    const WmlCheck::Report report = checkFile(index, site.path());
    QCOMPARE(report.problems[0].message, QStringLiteral("В колоде «other.wml» нет карточки «gone»"));
    QCOMPARE(report.problems[1].message, QStringLiteral("Файла «missing.wml» рядом с колодой нет"));
    // An unsaved document has no folder: its links are not looked for.
    QCOMPARE(rows(checkFile(index)), QString());
}

QTEST_APPLESS_MAIN(TestDeckFiles)
#include "tst_core_deck_files.moc"
