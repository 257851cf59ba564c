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
    // CountOccurrences counts non-overlapping byte occurrences, case-sensitively and ignoring
    // markup; an empty pattern or text counts 0. So aa in aaa counts 1, aba in ababa counts 1, and
    // > in "<!-- a -> b -->" counts 2.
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
        // Entities are plain bytes, so &lt; holds no < to count.
        QTest::newRow("entities hold no brackets") << QByteArray("<") << QByteArray("&lt;p&gt;") << qint64(0);
        QTest::newRow("no overlaps, two") << QByteArray("aa") << QByteArray("aaaa") << qint64(2);
        QTest::newRow("no overlaps, one") << QByteArray("aa") << QByteArray("aaa") << qint64(1);
        QTest::newRow("no overlaps, aba") << QByteArray("aba") << QByteArray("ababa") << qint64(1);
        QTest::newRow("case counts") << QByteArray("A") << QByteArray("aAa") << qint64(1);
        QTest::newRow("pattern longer than text") << QByteArray("<p>") << QByteArray("<p") << qint64(0);
        // The Cyrillic pattern is compared as UTF-8 bytes.
        QTest::newRow("Cyrillic pattern") << QByteArray("да") << QByteArray("да, да, нет") << qint64(2);
    }
    void countOccurrences()
    {
        QFETCH(QByteArray, pattern);
        QFETCH(QByteArray, text);
        QFETCH(qint64, count);
        QCOMPARE(CountOccurrences(pattern, text), count);
    }

    // The same text counts six tags in the tags rows, so two of these eight bracket pairs are not
    // tags to countTags.
    void newDocumentIsBalanced()
    {
        const QByteArray text = Skeletons::defaultDocument().toUtf8();
        QCOMPARE(CountOccurrences("<", text), qint64(8));
        QCOMPARE(CountOccurrences(">", text), qint64(8));
    }

    // countTags counts start, end and empty-element tags. It skips declarations, DOCTYPE (internal
    // subset included), comments and CDATA with their contents, and a > inside a quoted value does
    // not end a tag.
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
        // A < in text starts no tag, so only <p> counts.
        QTest::newRow("less-than in text") << QByteArray("1 < 2 <p>") << qint64(1);
        QTest::newRow("greater-than in a value") << QByteArray("<a title=\"x>y\" href='#a>'>go</a>") << qint64(2);
        QTest::newRow("Cyrillic name") << QByteArray("<тег>") << qint64(1);
        QTest::newRow("default document") << Skeletons::defaultDocument().toUtf8() << qint64(6);
        // The unclosed "<p " is dropped when the next < begins, leaving <b> and </b>.
        QTest::newRow("unclosed tag before another") << QByteArray("<p <b>x</b>") << qint64(2);
        QTest::newRow("unclosed quote") << QByteArray("<p class=\"a>text</p>") << qint64(1);
        // The cut "</p" at the end is not counted, leaving the opening <p>.
        QTest::newRow("tag cut at the end") << QByteArray("<p>x</p") << qint64(1);
        // An unfinished comment or declaration takes the rest of the text, so only the leading <p>
        // counts.
        QTest::newRow("unclosed comment") << QByteArray("<p><!-- <b>") << qint64(1);
        QTest::newRow("unclosed declaration") << QByteArray("<p><?xml <b>") << qint64(1);
        // Brackets without a name, such as <> and </>, are no tags.
        QTest::newRow("lone brackets") << QByteArray("<<>><</>") << qint64(0);
        QTest::newRow("bracket at the end") << QByteArray("<p>x<") << qint64(1);
        // The explicit length 7 keeps the NUL bytes. The bytes between < and > make one tag, and
        // the final < makes none.
        QTest::newRow("binary") << QByteArray("\0<\xff\xfe>\0<", 7) << qint64(1);
    }
    void tags()
    {
        QFETCH(QByteArray, text);
        QFETCH(qint64, tags);
        QCOMPARE(countTags(text), tags);
    }

    // Editor text is UTF-8. The body is what the file holds after the style block: CP1251 bytes
    // for Ansi, the same bytes for Utf8.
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
        // A lone \n or \r each becomes CR LF.
        QTest::newRow("bare breaks become CR LF") << QByteArray("a\nb\rc") << TextEncoding::Utf8
                                                  << QByteArray("a\r\nb\r\nc");
    }
    void previewPage()
    {
        QFETCH(QByteArray, editorText);
        QFETCH(TextEncoding, encoding);
        QFETCH(QByteArray, body);
        QTemporaryDir dir;
        // Given one folder, write puts the page in it as view.html.
        const PreviewFile::Written written = PreviewFile::write({dir.path()}, editorText, encoding);
        QVERIFY2(written.ok, qPrintable(written.error));
        QCOMPARE(written.path, dir.filePath(QStringLiteral("view.html")));
        // The page starts with this fixed style block in CR LF lines.
        QCOMPARE(readFile(written.path),
                 QByteArray("<STYLE>\r\nBODY {\r\nFONT-SIZE: 8pt;\r\nFONT-FAMILY: Arial}\r\n</STYLE>\r\n") + body);
    }

    // The page goes beside a portable copy, never into a system program
    // folder (even for root, who may write there) or a folder the program
    // cannot write: then into the user's cache folder.
    // (A folder under a plain file stands for an unwritable one, since root may write anywhere.)
    void previewFolders_data()
    {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<bool>("portable");
        QTest::newRow("system bin") << QStringLiteral("/usr/bin") << false;
        QTest::newRow("system bin through a dot") << QStringLiteral("/usr/./bin") << false;
        QTest::newRow("local bin") << QStringLiteral("/usr/local/bin") << false;
        QTest::newRow("unwritable") << QStringLiteral("file/bin") << false;
        QTest::newRow("portable copy") << QStringLiteral("copy") << true;
    }
    void previewFolders()
    {
        QFETCH(QString, programFolder);
        QFETCH(bool, portable);
        QTemporaryDir dir;
        // The temporary folder holds a plain file "file" and a writable subfolder "copy". Relative
        // rows resolve inside it, so "file/bin" lies under a plain file.
        writeFile(dir.filePath(QStringLiteral("file")), "x");
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("copy")));
        if (QDir::isRelativePath(programFolder))
            programFolder = dir.filePath(programFolder);
        const QString cache = dir.filePath(QStringLiteral("cache"));
        // folders lists candidates in order: the program folder first, for a portable copy only,
        // then a fixed subfolder of the cache folder.
        const QStringList folders = PreviewFile::folders(programFolder, cache);
        const QString cached = cache + QStringLiteral("/tavrena");
        QCOMPARE(folders, portable ? QStringList({programFolder, cached}) : QStringList({cached}));

        // The cache folder does not exist yet, so for non-portable rows write must create it; the
        // page lands in the first candidate.
        const PreviewFile::Written written = PreviewFile::write(folders, "<p/>", TextEncoding::Utf8);
        QVERIFY2(written.ok, qPrintable(written.error));
        QCOMPARE(written.path, (portable ? programFolder : cached) + QStringLiteral("/view.html"));
        QVERIFY(readFile(written.path).endsWith("</STYLE>\r\n<p/>"));
    }

    // Nowhere to write: the reason, and the old page as it was.
    void previewPageNowhereToWrite()
    {
        // cache2 is a plain file, so nothing can be made under it, and /usr/bin is no candidate.
        // write must fail with a reason and leave cache2's bytes as they were.
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("cache2")), "old");
        const PreviewFile::Written failed = PreviewFile::write(
            PreviewFile::folders(QStringLiteral("/usr/bin"), dir.filePath(QStringLiteral("cache2"))), "<p/>",
            TextEncoding::Utf8);
        QVERIFY(!failed.ok);
        QVERIFY(!failed.error.isEmpty());
        QCOMPARE(readFile(dir.filePath(QStringLiteral("cache2"))), QByteArray("old"));
    }

    // What the rich-text view is given: the page's characters, and the part
    // after the style block in a body, where the view applies body rules.
    void previewForRichText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<QString>("html");
        // chopped(2) drops the style block's closing CR LF, which the expected html places after
        // <body> instead.
        const QString style = QString::fromLatin1(PreviewFile::styleBlock()).chopped(2);
        // The Ansi bytes decode from CP1251 to the same characters as the UTF-8 row, so both
        // expect the same html.
        QTest::newRow("ANSI") << (PreviewFile::styleBlock() + cp1251(QStringLiteral("<p>Ёж</p>"))) << TextEncoding::Ansi
                              << style + QStringLiteral("<body>\r\n<p>Ёж</p></body>");
        QTest::newRow("UTF-8") << (PreviewFile::styleBlock() + QStringLiteral("<p>Ёж</p>").toUtf8())
                               << TextEncoding::Utf8 << style + QStringLiteral("<body>\r\n<p>Ёж</p></body>");
        // With no style block at the start, everything goes into the body, a later <style>
        // included.
        QTest::newRow("no style block") << QByteArray("<p>a</p><style>p{}</style>") << TextEncoding::Utf8
                                        << QStringLiteral("<body><p>a</p><style>p{}</style></body>");
    }
    void previewForRichText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(TextEncoding, encoding);
        QFETCH(QString, html);
        QCOMPARE(PreviewFile::forRichText(PreviewFile::decode(bytes, encoding)), html);
    }

    // resourceFile returns a path only for an existing file inside the page folder, named
    // relatively or by a local file URL. PAGE and OUT become the page folder and its parent before
    // the call.
    void previewResources_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("beside the page") << QStringLiteral("pic.png") << true;
        QTest::newRow("file URL beside the page") << QStringLiteral("file://PAGE/pic.png") << true;
        QTest::newRow("parent folder") << QStringLiteral("../outside.png") << false;
        QTest::newRow("absolute elsewhere") << QStringLiteral("file://OUT/outside.png") << false;
        // link.png lies in the page folder but links to a file outside, so it is refused.
        QTest::newRow("link leading out") << QStringLiteral("link.png") << false;
        QTest::newRow("network") << QStringLiteral("http://127.0.0.1/pic.png") << false;
        QTest::newRow("data") << QStringLiteral("data:image/png;base64,AAAA") << false;
        // A file URL with a host is refused even though pic.png exists in the page folder.
        QTest::newRow("remote file host") << QStringLiteral("file://host/pic.png") << false;
        QTest::newRow("missing") << QStringLiteral("none.png") << false;
    }
    void previewResources()
    {
        QFETCH(QString, name);
        QFETCH(bool, allowed);
        QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("page"));
        QVERIFY(QDir().mkpath(page));
        writeFile(page + QStringLiteral("/pic.png"), "p");
        writeFile(dir.filePath(QStringLiteral("outside.png")), "o");
        // QFile::link makes a symbolic link on Unix: page/link.png points at outside.png.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("outside.png")), page + QStringLiteral("/link.png")));
        name.replace(QStringLiteral("PAGE"), page).replace(QStringLiteral("OUT"), dir.path());
        const QString file = PreviewFile::resourceFile(page, QUrl(name));
        QCOMPARE(file.isEmpty(), !allowed);
    }

    // Among these rows isInsidePage is true only for the bare #card2. A query, another file, a
    // scheme or a network address makes it false.
    void previewInsideLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("inside");
        QTest::newRow("card") << QStringLiteral("#card2") << true;
        QTest::newRow("other file") << QStringLiteral("other.wml") << false;
        QTest::newRow("other file's card") << QStringLiteral("other.wml#c") << false;
        QTest::newRow("network") << QStringLiteral("http://example.org/#c") << false;
        QTest::newRow("query") << QStringLiteral("?a=1#c") << false;
        QTest::newRow("mail") << QStringLiteral("mailto:a@b") << false;
    }
    void previewInsideLinks()
    {
        QFETCH(QString, link);
        QFETCH(bool, inside);
        QCOMPARE(PreviewFile::isInsidePage(QUrl(link)), inside);
    }

    // An older, longer page must be replaced whole: the file becomes exactly the style block plus
    // "a", with no leftover old bytes.
    void previewPageReplacedWhole()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("view.html")), QByteArray(5000, 'x'));
        QVERIFY(PreviewFile::write({dir.path()}, "a", TextEncoding::Ansi).ok);
        QCOMPARE(readFile(dir.filePath(QStringLiteral("view.html"))), PreviewFile::styleBlock() + "a");
    }

    // FileFigures::of takes the path, stored size, editor text and emptied flag, with "," as
    // decimal separator.
    void fileFigures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("emptied");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("size");
        QTest::addColumn<qint64>("lines");
        QTest::addColumn<qint64>("characters");
        QTest::addColumn<qint64>("tags");
        // With no path the name is Noname.wml and the folder is empty.
        const QString unnamed = QStringLiteral("Noname.wml");
        // An emptied text has 0 lines, while an unemptied empty text still has 1.
        QTest::newRow("cleared") << QString() << qint64(0) << QByteArray() << true << unnamed << QString()
                                 << QStringLiteral("0 байт") << qint64(0) << qint64(0) << qint64(0);
        QTest::newRow("one empty line") << QString() << qint64(0) << QByteArray() << false << unnamed << QString()
                                        << QStringLiteral("0 байт") << qint64(1) << qint64(0) << qint64(0);
        // Name and folder split the path; the 9 characters count CR LF as two, and <p> and </p>
        // make 2 tags.
        QTest::newRow("paragraph on two lines")
            << QStringLiteral("/home/u/site/a.wml") << qint64(9) << QByteArray("<p>\r\n</p>") << false << QStringLiteral("a.wml")
            << QStringLiteral("/home/u/site") << QStringLiteral("9 байт") << qint64(2) << qint64(9) << qint64(2);
        // A file at the root has folder "/".
        QTest::newRow("at the root") << QStringLiteral("/a.wml") << qint64(1) << QByteArray("a") << false
                                     << QStringLiteral("a.wml") << QStringLiteral("/") << QStringLiteral("1 байт")
                                     << qint64(1) << qint64(1) << qint64(0);
        // Below 1024 bytes the size is in байт. From 1024 it is in кб: whole values have no
        // fraction, and 1536 / 1024 = 1.5 shows as 1,5 with the given separator.
        QTest::newRow("1023") << QString() << qint64(1023) << QByteArray(1023, 'a') << false << unnamed << QString()
                              << QStringLiteral("1023 байт") << qint64(1) << qint64(1023) << qint64(0);
        QTest::newRow("1024") << QString() << qint64(1024) << QByteArray(1024, 'a') << false << unnamed << QString()
                              << QStringLiteral("1 кб") << qint64(1) << qint64(1024) << qint64(0);
        QTest::newRow("1536") << QString() << qint64(1536) << QByteArray(1536, 'a') << false << unnamed << QString()
                              << QStringLiteral("1,5 кб") << qint64(1) << qint64(1536) << qint64(0);
        // Six letters of two UTF-8 bytes each; every form of line break counts two.
        QTest::newRow("Cyrillic, mixed breaks")
            << QString() << qint64(12) << QStringLiteral("аб\nвг\rде\r\n").toUtf8() << false << unnamed << QString()
            << QStringLiteral("12 байт") << qint64(4) << qint64(12) << qint64(0);
        // A > between words starts no tag.
        QTest::newRow("greater-than between words")
            << QString() << qint64(5) << QByteArray("a > b") << false << unnamed << QString() << QStringLiteral("5 байт")
            << qint64(1) << qint64(5) << qint64(0);
    }
    // The size follows the stored count, not the text: the mixed-breaks row's text is 16 UTF-8
    // bytes yet shows 12 байт, and its three breaks give 4 lines. QTEST compares each figure with
    // the row's column of that name.
    void fileFigures()
    {
        QFETCH(QString, file);
        QFETCH(qint64, stored);
        QFETCH(QByteArray, text);
        QFETCH(bool, emptied);
        const FileFigures figures = FileFigures::of({file, stored, text, emptied}, QStringLiteral(","));
        QTEST(figures.name, "name");
        QTEST(figures.folder, "folder");
        QTEST(figures.size, "size");
        QTEST(figures.lines, "lines");
        QTEST(figures.characters, "characters");
        QTEST(figures.tags, "tags");
    }
};

// No application object is created for these tests.
QTEST_APPLESS_MAIN(TestCoreTools)
#include "tst_core_tools.moc"
