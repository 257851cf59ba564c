// The document and its files in the real window: the first document, New,
// Open, dropped files and the command line, on real files in a temporary
// folder, and what an unedited save writes back.
#include "BoxScript.h"
#include "DocumentCase.h"
#include "document/DocumentCommands.h"
#include "editor/Edit.h"
#include "text/core/Encoding.h"
#include "window/MainWindow.h"
#include "wml/core/Skeletons.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace TestSupport;

class TestDocumentsOpen : public DocumentCase
{
    Q_OBJECT

private slots:
    // Checks the window before any file is opened: the startup skeleton as text, "Noname.wml" on
    // the fourth panel, ANSI on the second, and an empty folder marker.
    void startsUnnamed()
    {
        Window w;
        QCOMPARE(w.documents()->state().currentFile(), QStringLiteral("Noname.wml"));
        QCOMPARE(w.panel(4), QStringLiteral("Noname.wml"));
        QCOMPARE(w.panel(2), QStringLiteral("ANSI"));
        QCOMPARE(w.edit()->text(), Skeletons::startupDocument());
        // Only the conversion away from the current encoding is enabled: UTF-8 can be chosen,
        // while ANSI cannot because the panel already shows ANSI.
        QVERIFY(w.main.action(QStringLiteral("UTF81"))->isEnabled());
        QVERIFY(!w.main.action(QStringLiteral("ANSI1"))->isEnabled());
        QVERIFY(w.documents()->state().folderMarker().isEmpty());
    }

    // Opening a file and saving it unedited writes back exactly what was read.
    void roundTrip_data()
    {
        // Each row gives the bytes put on disk, the label the second panel must show and the text
        // the editor must hold; an empty "shown" skips the text check.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown");
        const QString page = QStringLiteral("<p>Привет, мир</p>");
        // The same Cyrillic lines appear as Windows-1251 bytes and as UTF-8 bytes, and the bytes
        // alone decide which label is shown.
        QTest::newRow("Windows-1251") << cp1251(page + "\r\n" + page) << "ANSI" << page + "\r\n" + page;
        QTest::newRow("UTF-8") << (page + "\r\n" + page).toUtf8() << "UTF-8" << page + "\r\n" + page;
        QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBF") + page.toUtf8() << "UTF-8"
                                                    << QString();
        // The lone LF and lone CR rows expect CRLF breaks in the editor, yet the save below must
        // still write the original bytes back.
        QTest::newRow("LF only") << cp1251(QStringLiteral("один\nдва\nтри")) << "ANSI"
                                 << QStringLiteral("один\r\nдва\r\nтри");
        QTest::newRow("CR only") << QByteArray("one\rtwo\r") << "ANSI" << QStringLiteral("one\r\ntwo\r\n");
        QTest::newRow("final break") << QByteArray("one\r\ntwo\r\n") << "ANSI" << QStringLiteral("one\r\ntwo\r\n");
        // NUL bytes, including trailing ones, must reach the editor as characters and survive the
        // save.
        QTest::newRow("NUL and 0x98") << bytes({'a', 0, 'b', 0x98, 0xC0, 0, 0}) << "ANSI"
                                      << QStringLiteral("a") + QChar(0) + "b" + QChar(0x98) + "А" + QChar(0) + QChar(0);
        QTest::newRow("five-byte form") << bytes({'<', 248, 128, 128, 128, 128, '>'}) << "UTF-8" << QString();
        QTest::newRow("over-long and surrogate") << bytes({0xC0, 0x80, 0xED, 0xA0, 0x80, 0xD0, 0x96}) << "UTF-8"
                                                 << QString();
        // An empty file counts as ANSI and must be written back as zero bytes.
        QTest::newRow("empty") << QByteArray() << "ANSI" << QString();
    }
    void roundTrip()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        const QString name = path(QStringLiteral("round.wml"));
        writeFile(name, file);
        Window w;
        w.open(name);
        QCOMPARE(w.panel(2), label);
        QCOMPARE(w.panel(4), QStringLiteral("round.wml"));
        QCOMPARE(w.documents()->state().currentFile(), name);
        // After Open the folder marker reads "sbros", unlike the empty marker of a fresh window or
        // "clear" after New.
        QCOMPARE(w.documents()->state().folderMarker(), QStringLiteral("sbros"));
        if (!shown.isEmpty())
            QCOMPARE(QString::fromUtf8(w.edit()->wholeUtf8()), shown);
        QVERIFY(!w.edit()->isDocumentModified());
        // Deleted behind the program's back: Save asks before writing it anew.
        QFile::remove(name);
        {
            BoxScript boxes({yes});
            w.run("N5");
            QCOMPARE(boxes.texts(),
                     QStringList{QStringLiteral("Файл \"round.wml\" изменён другой программой. Перезаписать его?")});
        }
        // The bytes written must equal the bytes first read, whatever line breaks the editor
        // showed.
        QCOMPARE(readFile(name), file);
        // writtenLength must agree with the size of the bytes writtenBytes derives from the
        // editor's fileBytes.
        QCOMPARE(w.documents()->state().writtenLength(), w.documents()->state().writtenBytes(w.edit()->fileBytes()).size());
    }

    // A file that mixes LF, CR and CRLF is not written back as read: every break becomes CRLF, so
    // the 8 bytes of "a\nb\rc\r\nd" grow to 10.
    void mixedBreaksBecomeCrLf()
    {
        const QString name = path(QStringLiteral("mixed.wml"));
        writeFile(name, "a\nb\rc\r\nd");
        Window w;
        w.open(name);
        w.run("N5");
        QCOMPARE(readFile(name), QByteArray("a\r\nb\r\nc\r\nd"));
    }

    // A new document is written with the line break last read, none after the last line.
    void newDocumentUsesLastLineBreak()
    {
        const QString lf = path(QStringLiteral("lf.wml"));
        writeFile(lf, "x\ny");
        Window w;
        w.open(lf);
        {
            // A named document asks even when unchanged, and answering "no" lets New go on.
            BoxScript boxes({no});
            w.run("N2");  // named: the prompt comes even though nothing changed
            QCOMPARE(boxes.seen().size(), 1);
        }
        // The queued name has no extension, and Save As adds ".wml", so the file read back is
        // fresh.wml.
        w.picker->saves << path(QStringLiteral("fresh"));
        w.run("N6");
        const QByteArray written = readFile(path(QStringLiteral("fresh.wml")));
        // The last break read was LF, so the skeleton's CRLFs are written as LF in Windows-1251.
        QCOMPARE(written, cp1251(Skeletons::defaultDocument()).replace("\r\n", "\n"));
    }

    void newGivesDefaultDocument()
    {
        Window w;
        w.run("N2");
        QCOMPARE(w.edit()->text(), Skeletons::defaultDocument());
        // The default document spans 10 lines and ends with "</wml> ", trailing space included;
        // 223 is the length recorded as written for it.
        QCOMPARE(w.edit()->lines(), 10);
        QVERIFY(w.edit()->text().endsWith(QStringLiteral("</wml> ")));
        QCOMPARE(w.documents()->state().writtenLength(), 223);
        QCOMPARE(w.panel(4), QStringLiteral("Noname.wml"));
        QCOMPARE(w.panel(2), QStringLiteral("ANSI"));
        QCOMPARE(w.documents()->state().folderMarker(), QStringLiteral("clear"));
    }

    void failedOpenChangesNothing()
    {
        Window w;
        // The typed "z" makes the document modified, so Open first asks to save, and the scripted
        // "no" lets it go on to fail.
        type(w.edit(), QStringLiteral("z"));
        const QString text = w.edit()->text();
        const QString missing = path(QStringLiteral("missing.wml"));
        BoxScript boxes({no});
        w.open(missing);
        // The boxes come in order: the save prompt for Noname.wml, then the read error with the
        // system's reason.
        QCOMPARE(boxes.texts(), (QStringList{savePrompt(QStringLiteral("Noname.wml")),
                                             QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(missing)}));
        QCOMPARE(w.edit()->text(), text);
        QVERIFY(w.edit()->isDocumentModified());
        QCOMPARE(w.documents()->state().currentFile(), QStringLiteral("Noname.wml"));
        QCOMPARE(w.panel(4), QStringLiteral("Noname.wml"));
        QVERIFY(w.documents()->state().folderMarker().isEmpty());
    }

    // Only ".wml", exactly; a refused file is not even read.
    void dropRefused_data()
    {
        // Each name differs from ".wml" only by extension or letter case, or carries ".wml" only
        // in a folder part.
        QTest::addColumn<QString>("name");
        QTest::newRow("txt") << "notes.txt";
        QTest::newRow("capitals") << "PAGE.WML";
        QTest::newRow("mixed case") << "page.Wml";
        QTest::newRow("no extension") << "page";
        QTest::newRow("dot in the folder only") << "dir.wml/page";
    }
    void dropRefused()
    {
        QFETCH(QString, name);
        // A real file is opened first, so the checks can show that the refused drop left its text,
        // panels and "sbros" marker in place.
        const QString current = path(QStringLiteral("kept.wml"));
        writeFile(current, cp1251(QStringLiteral("Жёлудь")));
        Window w;
        w.open(current);
        const QString text = w.edit()->text();
        BoxScript boxes;
        // The dropped path is never created, so a single extension box with one OK button shows
        // the file was not read.
        w.drop({path(name)});  // does not exist: reading it would show an error
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Файлы с такими расширениями не поддерживаются!")});
        QCOMPARE(boxes.seen().first().buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(w.edit()->text(), text);
        QCOMPARE(w.documents()->state().currentFile(), current);
        QCOMPARE(w.panel(4), QStringLiteral("kept.wml"));
        QCOMPARE(w.panel(2), QStringLiteral("ANSI"));
        QCOMPARE(w.documents()->state().folderMarker(), QStringLiteral("sbros"));
    }

    void dropAccepted()
    {
        // A long path, far beyond 256 characters, and two more files that are ignored.
        QString folder = m_dir.path();
        // Six folders of 50 letters each, a to f, add 306 characters to the temporary folder's
        // path.
        for (int i = 0; i < 6; ++i)
            folder += QLatin1Char('/') + QString(50, QChar(u'a' + i));
        QVERIFY(QDir().mkpath(folder));
        const QString first = folder + QStringLiteral("/first.wml");
        QVERIFY(first.size() > 300);
        writeFile(first, QStringLiteral("Первый").toUtf8());
        writeFile(path(QStringLiteral("second.wml")), "second");
        Window w;
        // Of three dropped paths, one of them missing, the checks show only the first is opened.
        w.drop({first, path(QStringLiteral("second.wml")), path(QStringLiteral("third.wml"))});
        QCOMPARE(w.edit()->text(), QStringLiteral("Первый"));
        QCOMPARE(w.documents()->state().currentFile(), first);
        QCOMPARE(w.panel(4), QStringLiteral("first.wml"));
        QCOMPARE(w.panel(2), QStringLiteral("UTF-8"));
        QCOMPARE(w.documents()->state().folderMarker(), QStringLiteral("sbros"));
    }

    // A file dropped on the editor opens as the document; its name is not inserted as text.
    void dropOnEditor()
    {
        const QString file = path(QStringLiteral("dropped.wml"));
        writeFile(file, "dropped");
        Window w;
        // The drop is delivered to the editor's viewport rather than to the window.
        w.dropOn(w.edit()->viewport(), {file});
        QCOMPARE(w.edit()->text(), QStringLiteral("dropped"));
        QCOMPARE(w.panel(4), QStringLiteral("dropped.wml"));
    }

    // A file named on the command line opens whatever the association
    // option says: the option decides only the desktop's default program.
    void commandLine_data()
    {
        // association is the checked state of the "wml3" action, and exists says whether the
        // argument file is written before the window is built.
        QTest::addColumn<bool>("association");
        QTest::addColumn<bool>("exists");
        QTest::newRow("option off") << false << true;
        QTest::newRow("existing file") << true << true;
        QTest::newRow("file not there yet") << true << false;
        QTest::newRow("file not there yet, option off") << false << false;
    }
    void commandLine()
    {
        QFETCH(bool, association);
        QFETCH(bool, exists);
        const QString file = path(QStringLiteral("argument.wml"));
        // Removing the file first keeps an earlier row's file from turning up in a "not there yet"
        // row.
        QFile::remove(file);
        if (exists)
            writeFile(file, QStringLiteral("Аргумент").toUtf8());
        // The option is set before the window is shown, and every row expects the same current
        // file whatever its value.
        Window w(file);
        w.main.action(QStringLiteral("wml3"))->setChecked(association);
        w.main.show();
        QCOMPARE(w.documents()->state().currentFile(), file);
        QCOMPARE(w.panel(4), QStringLiteral("argument.wml"));
        // A file named on the command line leaves the folder marker empty, unlike Open.
        QVERIFY(w.documents()->state().folderMarker().isEmpty());
        if (exists) {
            QCOMPARE(w.edit()->text(), QStringLiteral("Аргумент"));
            QCOMPARE(w.panel(2), QStringLiteral("UTF-8"));
        } else {
            // A missing file still becomes the current name with the startup skeleton as its text,
            // and Save then creates it in Windows-1251.
            QCOMPARE(w.edit()->text(), Skeletons::startupDocument());
            QCOMPARE(w.panel(2), QStringLiteral("ANSI"));
            w.run("N5");
            QCOMPARE(readFile(file), cp1251(Skeletons::startupDocument()));
        }
    }
};

QTEST_MAIN(TestDocumentsOpen)
#include "tst_documents_open.moc"
