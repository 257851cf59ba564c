// The tools without a window: counting brackets and tags, the preview page's
// bytes and folder, and the file information figures.
#include "FileContents.h"
#include "check/core/CountOccurrences.h"
#include "tools/core/FileFigures.h"
#include "tools/core/PreviewFile.h"
#include "tools/core/TagCount.h"
#include "wml/core/Skeletons.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::cp1251;
using TestSupport::readFile;
using TestSupport::writeFile;

class TestCoreTools : public QObject
{
    Q_OBJECT

private slots:
    void countOccurrences_data()
    {
        QTest::addColumn<QByteArray>("pattern");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("count");
        QTest::newRow("empty pattern") << QByteArray() << QByteArray("a<b") << qint64(0);
        QTest::newRow("empty text") << QByteArray("<") << QByteArray() << qint64(0);
        QTest::newRow("both empty") << QByteArray() << QByteArray() << qint64(0);
        QTest::newRow("absent") << QByteArray(">") << QByteArray("abc") << qint64(0);
        QTest::newRow("words with a greater-than") << QByteArray(">") << QByteArray("один > два") << qint64(1);
        QTest::newRow("two less one greater") << QByteArray("<") << QByteArray("<<>") << qint64(2);
        QTest::newRow("arrow in a comment") << QByteArray(">") << QByteArray("<!-- a -> b -->") << qint64(2);
        QTest::newRow("entities hold no brackets") << QByteArray("<") << QByteArray("&lt;p&gt;") << qint64(0);
        QTest::newRow("no overlaps, two") << QByteArray("aa") << QByteArray("aaaa") << qint64(2);
        QTest::newRow("no overlaps, one") << QByteArray("aa") << QByteArray("aaa") << qint64(1);
        QTest::newRow("no overlaps, aba") << QByteArray("aba") << QByteArray("ababa") << qint64(1);
        QTest::newRow("case counts") << QByteArray("A") << QByteArray("aAa") << qint64(1);
        QTest::newRow("pattern longer than text") << QByteArray("<p>") << QByteArray("<p") << qint64(0);
        QTest::newRow("Cyrillic pattern") << QByteArray("да") << QByteArray("да, да, нет") << qint64(2);
    }
    void countOccurrences()
    {
        QFETCH(QByteArray, pattern);
        QFETCH(QByteArray, text);
        QFETCH(qint64, count);
        QCOMPARE(CountOccurrences(pattern, text), count);
    }

    void newDocumentIsBalanced()
    {
        const QByteArray text = Skeletons::defaultDocument().toUtf8();
        QCOMPARE(CountOccurrences("<", text), qint64(8));
        QCOMPARE(CountOccurrences(">", text), qint64(8));
    }

    void tags_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("tags");
        QTest::newRow("empty") << QByteArray() << qint64(0);
        QTest::newRow("paragraph") << QByteArray("<p>Текст</p>") << qint64(2);
        QTest::newRow("empty element") << QByteArray("<br/>") << qint64(1);
        QTest::newRow("empty element, blank") << QByteArray("<br />") << qint64(1);
        QTest::newRow("declaration") << QByteArray("<?xml version=\"1.0\"?><wml></wml>") << qint64(2);
        QTest::newRow("doctype on two lines")
            << QByteArray("<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.2//EN\"\r\n\"http://x/wml12.dtd\"><wml/>")
            << qint64(1);
        QTest::newRow("doctype with subset") << QByteArray("<!DOCTYPE a [<!ENTITY e \"<x>\">]><a/>") << qint64(1);
        QTest::newRow("comment") << QByteArray("<!-- <p> -> --><p/>") << qint64(1);
        QTest::newRow("CDATA") << QByteArray("<p><![CDATA[<b>]]></p>") << qint64(2);
        QTest::newRow("greater-than in text") << QByteArray("один > два") << qint64(0);
        QTest::newRow("less-than in text") << QByteArray("1 < 2 <p>") << qint64(1);
        QTest::newRow("greater-than in a value") << QByteArray("<a title=\"x>y\" href='#a>'>go</a>") << qint64(2);
        QTest::newRow("Cyrillic name") << QByteArray("<тег>") << qint64(1);
        QTest::newRow("default document") << Skeletons::defaultDocument().toUtf8() << qint64(6);
        QTest::newRow("unclosed tag before another") << QByteArray("<p <b>x</b>") << qint64(2);
        QTest::newRow("unclosed quote") << QByteArray("<p class=\"a>text</p>") << qint64(1);
        QTest::newRow("tag cut at the end") << QByteArray("<p>x</p") << qint64(1);
        QTest::newRow("unclosed comment") << QByteArray("<p><!-- <b>") << qint64(1);
        QTest::newRow("unclosed declaration") << QByteArray("<p><?xml <b>") << qint64(1);
        QTest::newRow("lone brackets") << QByteArray("<<>><</>") << qint64(0);
        QTest::newRow("bracket at the end") << QByteArray("<p>x<") << qint64(1);
        QTest::newRow("binary") << QByteArray("\0<\xff\xfe>\0<", 7) << qint64(1);
    }
    void tags()
    {
        QFETCH(QByteArray, text);
        QFETCH(qint64, tags);
        QCOMPARE(countTags(text), tags);
    }

    void previewPage_data()
    {
        QTest::addColumn<QByteArray>("editorText");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty") << QByteArray() << TextEncoding::Ansi << QByteArray();
        QTest::newRow("one line, ANSI") << QStringLiteral("Текст").toUtf8() << TextEncoding::Ansi
                                        << cp1251(QStringLiteral("Текст"));
        QTest::newRow("one line, UTF-8") << QStringLiteral("Текст").toUtf8() << TextEncoding::Utf8
                                         << QStringLiteral("Текст").toUtf8();
        QTest::newRow("lines, ANSI") << QStringLiteral("<p>\r\nЁж\r\n").toUtf8() << TextEncoding::Ansi
                                     << cp1251(QStringLiteral("<p>\r\nЁж\r\n"));
        QTest::newRow("bare breaks become CR LF") << QByteArray("a\nb\rc") << TextEncoding::Utf8
                                                  << QByteArray("a\r\nb\r\nc");
    }
    void previewPage()
    {
        QFETCH(QByteArray, editorText);
        QFETCH(TextEncoding, encoding);
        QFETCH(QByteArray, body);
        QTemporaryDir dir;
        const PreviewFile::Written written = PreviewFile::write({dir.path()}, editorText, encoding);
        QVERIFY2(written.ok, qPrintable(written.error));
        QCOMPARE(written.path, dir.filePath(QStringLiteral("view.html")));
        QCOMPARE(readFile(written.path),
                 QByteArray("<STYLE>\r\nBODY {\r\nFONT-SIZE: 8pt;\r\nFONT-FAMILY: Arial}\r\n</STYLE>\r\n") + body);
    }

    // An installed program's folder is read-only: the page goes to the cache folder.
    // (A folder under a plain file stands for it, since root may write anywhere.)
    void previewFallsBackToTheCacheFolder()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("file")), "x");
        const QString programFolder = dir.filePath(QStringLiteral("file/bin"));
        const QString cache = dir.filePath(QStringLiteral("cache"));
        const QStringList folders = PreviewFile::folders(programFolder, cache);
        QCOMPARE(folders, QStringList({programFolder, cache + QStringLiteral("/tavrena")}));

        const PreviewFile::Written written = PreviewFile::write(folders, "<p/>", TextEncoding::Utf8);
        QVERIFY2(written.ok, qPrintable(written.error));
        QCOMPARE(written.path, cache + QStringLiteral("/tavrena/view.html"));
        QVERIFY(readFile(written.path).endsWith("</STYLE>\r\n<p/>"));

        // Nowhere to write: the reason, and the old page as it was.
        writeFile(dir.filePath(QStringLiteral("cache2")), "old");
        const PreviewFile::Written failed = PreviewFile::write(
            PreviewFile::folders(programFolder, dir.filePath(QStringLiteral("cache2"))), "<p/>", TextEncoding::Utf8);
        QVERIFY(!failed.ok);
        QVERIFY(!failed.error.isEmpty());
        QCOMPARE(readFile(dir.filePath(QStringLiteral("cache2"))), QByteArray("old"));
    }

    void previewPageReplacedWhole()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("view.html")), QByteArray(5000, 'x'));
        QVERIFY(PreviewFile::write({dir.path()}, "a", TextEncoding::Ansi).ok);
        QCOMPARE(readFile(dir.filePath(QStringLiteral("view.html"))), PreviewFile::styleBlock() + "a");
    }

    void fileFigures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("size");
        QTest::addColumn<qint64>("lines");
        QTest::addColumn<qint64>("characters");
        QTest::addColumn<qint64>("tags");
        const QString unnamed = QStringLiteral("Noname.wml");
        QTest::newRow("cleared") << QString() << qint64(0) << QByteArray() << unnamed << QString()
                                 << QStringLiteral("0 байт") << qint64(0) << qint64(0) << qint64(0);
        QTest::newRow("paragraph on two lines")
            << QStringLiteral("/home/u/site/a.wml") << qint64(9) << QByteArray("<p>\r\n</p>") << QStringLiteral("a.wml")
            << QStringLiteral("/home/u/site") << QStringLiteral("9 байт") << qint64(2) << qint64(9) << qint64(2);
        QTest::newRow("at the root") << QStringLiteral("/a.wml") << qint64(1) << QByteArray("a")
                                     << QStringLiteral("a.wml") << QStringLiteral("/") << QStringLiteral("1 байт")
                                     << qint64(1) << qint64(1) << qint64(0);
        QTest::newRow("1023") << QString() << qint64(1023) << QByteArray(1023, 'a') << unnamed << QString()
                              << QStringLiteral("1023 байт") << qint64(1) << qint64(1023) << qint64(0);
        QTest::newRow("1024") << QString() << qint64(1024) << QByteArray(1024, 'a') << unnamed << QString()
                              << QStringLiteral("1 кб") << qint64(1) << qint64(1024) << qint64(0);
        QTest::newRow("1536") << QString() << qint64(1536) << QByteArray(1536, 'a') << unnamed << QString()
                              << QStringLiteral("1,5 кб") << qint64(1) << qint64(1536) << qint64(0);
        // Six letters of two UTF-8 bytes each; every form of line break counts two.
        QTest::newRow("Cyrillic, mixed breaks")
            << QString() << qint64(12) << QStringLiteral("аб\nвг\rде\r\n").toUtf8() << unnamed << QString()
            << QStringLiteral("12 байт") << qint64(4) << qint64(12) << qint64(0);
        QTest::newRow("greater-than between words")
            << QString() << qint64(5) << QByteArray("a > b") << unnamed << QString() << QStringLiteral("5 байт")
            << qint64(1) << qint64(5) << qint64(0);
    }
    void fileFigures()
    {
        QFETCH(QString, file);
        QFETCH(qint64, stored);
        QFETCH(QByteArray, text);
        const FileFigures figures = FileFigures::of({file, stored, text}, QStringLiteral(","));
        QTEST(figures.name, "name");
        QTEST(figures.folder, "folder");
        QTEST(figures.size, "size");
        QTEST(figures.lines, "lines");
        QTEST(figures.characters, "characters");
        QTEST(figures.tags, "tags");
    }
};

QTEST_APPLESS_MAIN(TestCoreTools)
#include "tst_core_tools.moc"
