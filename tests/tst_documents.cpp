// The document and its files in the real window: New, Open, Save, Save As,
// the save and close prompts, dropped files, the command line and the
// encoding conversions, on real files in a temporary folder.
#include "BoxScript.h"
#include "DocumentWindow.h"
#include "TestSupport.h"
#include "document/DocumentCommands.h"
#include "editor/Edit.h"
#include "platform/DialogFilePicker.h"
#include "text/core/Encoding.h"
#include "window/MainWindow.h"
#include "wml/core/Skeletons.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace TestSupport;

namespace {

// The three answer labels used both to script message boxes and to check their buttons; prompts
// that offer a choice are expected to show them in this order: yes, no, cancel.
const QString yes = QStringLiteral("Да");
const QString no = QStringLiteral("Нет");
const QString cancel = QStringLiteral("Отмена");

// Builds the exact text expected from the save prompt for a document name; the name is inserted as
// the panel shows it, so "Noname.wml" for a document without a file.
QString savePrompt(const QString &name)
{
    return QStringLiteral("Сохранить изменения в ") + name + QStringLiteral(" ?");
}

using Window = DocumentWindow;

} // namespace

// Each test function builds its own window, while the temporary folder and the current-folder
// change last for the whole run, so tests that reuse a file name either rewrite or remove it
// first.
class TestDocuments : public QObject
{
    Q_OBJECT

private:
    TempHome m_home;
    QTemporaryDir m_dir;
    QString m_oldCurrent;

    // Joins a bare name with the temporary folder, which is also the process's current folder
    // during the run.
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Whatever happens, nothing may land in the process's current folder.
        m_oldCurrent = QDir::currentPath();
        // Making the temporary folder current means a stray relative write such as "Noname.wml"
        // lands where cleanup can see it.
        QDir::setCurrent(m_dir.path());
    }
    void cleanup()
    {
        // Runs after every test function and every data row, so any command that wrote the unnamed
        // document relative to the current folder fails the test that did it.
        QVERIFY2(!QFile::exists(path(QStringLiteral("Noname.wml"))), "wrote Noname.wml in the current folder");
    }
    // Restores the folder saved in initTestCase.
    void cleanupTestCase() { QDir::setCurrent(m_oldCurrent); }

    void startsUnnamed()
    {
        Window w;
        QCOMPARE(w.documents()->state().currentFile(), QStringLiteral("Noname.wml"));
        // Panel 4 shows the document's file name and panel 2 its encoding label, as the other
        // tests also rely on.
        QCOMPARE(w.panel(4), QStringLiteral("Noname.wml"));
        QCOMPARE(w.panel(2), QStringLiteral("ANSI"));
        QCOMPARE(w.edit()->text(), Skeletons::startupDocument());
        // A new window starts in ANSI, so only the conversion to UTF-8 is offered.
        QVERIFY(w.main.action(QStringLiteral("UTF81"))->isEnabled());
        QVERIFY(!w.main.action(QStringLiteral("ANSI1"))->isEnabled());
        QVERIFY(w.documents()->state().folderMarker().isEmpty());
    }

    // Opening a file and saving it unedited writes back exactly what was read.
    void roundTrip_data()
    {
        // Columns: the bytes on disk, the encoding label expected in panel 2, and the text
        // expected in the editor; an empty "shown" skips the text check.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown");
        const QString page = QStringLiteral("<p>Привет, мир</p>");
        QTest::newRow("Windows-1251") << cp1251(page + "\r\n" + page) << "ANSI" << page + "\r\n" + page;
        QTest::newRow("UTF-8") << (page + "\r\n" + page).toUtf8() << "UTF-8" << page + "\r\n" + page;
        QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBF") + page.toUtf8() << "UTF-8"
                                                    << QString();
        // A file with one kind of break is shown with CRLF yet written back with its own break,
        // since roundTrip compares the saved bytes with the originals.
        QTest::newRow("LF only") << cp1251(QStringLiteral("один\nдва\nтри")) << "ANSI"
                                 << QStringLiteral("один\r\nдва\r\nтри");
        // A trailing CR is kept as a final CRLF in the editor rather than dropped.
        QTest::newRow("CR only") << QByteArray("one\rtwo\r") << "ANSI" << QStringLiteral("one\r\ntwo\r\n");
        QTest::newRow("final break") << QByteArray("one\r\ntwo\r\n") << "ANSI" << QStringLiteral("one\r\ntwo\r\n");
        QTest::newRow("NUL and 0x98") << bytes({'a', 0, 'b', 0x98, 0xC0, 0, 0}) << "ANSI"
                                      << QStringLiteral("a") + QChar(0) + "b" + QChar(0x98) + "А" + QChar(0) + QChar(0);
        // With "shown" left empty, only the label and the exact write-back are checked for these
        // rows.
        QTest::newRow("five-byte form") << bytes({'<', 248, 128, 128, 128, 128, '>'}) << "UTF-8" << QString();
        QTest::newRow("over-long and surrogate") << bytes({0xC0, 0x80, 0xED, 0xA0, 0x80, 0xD0, 0x96}) << "UTF-8"
                                                 << QString();
        // An empty file is labelled ANSI.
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
        // The state keeps the full path, while panel 4 shows only the file name.
        QCOMPARE(w.documents()->state().currentFile(), name);
        // After an open the folder marker reads "sbros"; compare "clear" after New and empty at
        // start.
        QCOMPARE(w.documents()->state().folderMarker(), QStringLiteral("sbros"));
        if (!shown.isEmpty())
            QCOMPARE(QString::fromUtf8(w.edit()->wholeUtf8()), shown);
        // Opening does not count as a change, so the later save reaches the file only through the
        // overwrite question.
        QVERIFY(!w.edit()->isDocumentModified());
        // Deleted behind the program's back: Save asks before writing it anew.
        QFile::remove(name);
        {
            // The answers given are clicked in order on the boxes shown inside this scope; texts()
            // and seen() record what appeared.
            BoxScript boxes({yes});
            w.run("N5");
            QCOMPARE(boxes.texts(),
                     QStringList{QStringLiteral("Файл \"round.wml\" изменён другой программой. Перезаписать его?")});
        }
        // Byte-exact: the encoding, break style and any odd bytes read are reproduced.
        QCOMPARE(readFile(name), file);
        // The stored written length must agree with the size of writtenBytes for the editor's
        // current bytes.
        QCOMPARE(w.documents()->state().writtenLength(), w.documents()->state().writtenBytes(w.edit()->fileBytes()).size());
    }

    void mixedBreaksBecomeCrLf()
    {
        const QString name = path(QStringLiteral("mixed.wml"));
        // Three break styles in one file; unlike the single-style rows of roundTrip, the save
        // makes every break CRLF.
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
            BoxScript boxes({no});
            // The answer "no" discards nothing here, since the document is unchanged, and lets New
            // go on.
            w.run("N2");  // named: the prompt comes even though nothing changed
            QCOMPARE(boxes.seen().size(), 1);
        }
        // The test picker hands this name to the next Save As; ".wml" is added, as saveAsNames
        // checks.
        w.picker->saves << path(QStringLiteral("fresh"));
        w.run("N6");
        const QByteArray written = readFile(path(QStringLiteral("fresh.wml")));
        // The default document is built with CRLF, so swapping in LF gives what the last file
        // read, "lf.wml", leads the save to write.
        QCOMPARE(written, cp1251(Skeletons::defaultDocument()).replace("\r\n", "\n"));
    }

    void newGivesDefaultDocument()
    {
        Window w;
        w.run("N2");
        QCOMPARE(w.edit()->text(), Skeletons::defaultDocument());
        // Ten lines, and the text ends with a space after the closing tag.
        QCOMPARE(w.edit()->lines(), 10);
        QVERIFY(w.edit()->text().endsWith(QStringLiteral("</wml> ")));
        QCOMPARE(w.documents()->state().writtenLength(), 223);
        QCOMPARE(w.panel(4), QStringLiteral("Noname.wml"));
        QCOMPARE(w.panel(2), QStringLiteral("ANSI"));
        // New sets the marker to "clear" while keeping the placeholder name.
        QCOMPARE(w.documents()->state().folderMarker(), QStringLiteral("clear"));
    }

    // Every command that replaces the document asks first when work would be lost.
    void savePrompts_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("named");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("answer");  // empty: no prompt expected
        // Four commands, each unnamed and named, each with three modified answers plus one
        // unchanged case: 4 × 2 × 4 = 32 rows.
        for (const char *command : {"new", "open", "drop", "close"}) {
            for (bool named : {false, true}) {
                const QByteArray base = QByteArray(command) + (named ? " named" : " unnamed");
                for (const QString &answer : {yes, no, cancel})
                    QTest::newRow((base + " modified " + answer.toUtf8()).constData()) << command << named << true << answer;
                // Unchanged: only New on a named document asks.
                const bool asks = QByteArray(command) == "new" && named;
                // For an unchanged document only New on a named file prompts, and the row answers
                // it with no.
                QTest::newRow((base + " unchanged").constData()) << command << named << false << (asks ? no : QString());
            }
        }
    }
    void savePrompts()
    {
        QFETCH(QString, command);
        QFETCH(bool, named);
        QFETCH(bool, modified);
        QFETCH(QString, answer);
        const QString current = path(QStringLiteral("current.wml"));
        const QString other = path(QStringLiteral("other.wml"));
        const QString saveAs = path(QStringLiteral("chosen.wml"));
        // Both files are rewritten for every row, so a save from an earlier row cannot leak into
        // this one.
        writeFile(current, "current");
        writeFile(other, "other");
        // "chosen.wml" must exist only if this row's Save As wrote it.
        QFile::remove(saveAs);

        Window w;
        // Shown so that close() goes through the window's real close handling.
        w.main.show();
        if (named)
            w.open(current);
        if (modified)
            type(w.edit(), QStringLiteral("Ж"));
        const QString before = w.edit()->text();
        const QString name = named ? QStringLiteral("current.wml") : QStringLiteral("Noname.wml");
        // Queued for every row but consumed only when an unnamed document is saved.
        w.picker->saves << saveAs;

        bool closed = false;
        // No scripted answer when no prompt is expected; texts() then has to stay empty.
        BoxScript boxes(answer.isEmpty() ? QStringList() : QStringList{answer});
        if (command == "new") {
            w.run("N2");
        } else if (command == "open") {
            w.open(other);
        } else if (command == "drop") {
            w.drop({other});
        } else {
            // close() returns whether the window agreed to close.
            closed = w.main.close();
        }

        QCOMPARE(boxes.texts(), answer.isEmpty() ? QStringList() : QStringList{savePrompt(name)});
        if (!answer.isEmpty())
            QCOMPARE(boxes.seen().first().buttons, (QStringList{yes, no, cancel}));

        // "Да" saves: to the document's file, or through Save As when it has none.
        const bool saved = answer == yes;
        // The picker is asked for a name only when "yes" is given to a document without a file.
        QCOMPARE(w.picker->saveAsked, saved && !named ? 1 : 0);
        if (saved)
            QCOMPARE(readFile(named ? current : saveAs), cp1251(before));
        else
            QCOMPARE(readFile(current), QByteArray("current"));
        // The chosen file is allowed to exist only in the unnamed-and-saved case.
        QVERIFY(!QFile::exists(saveAs) || (saved && !named));

        // "yes" and "no" both let the command go on; only cancel stops it.
        const bool goesOn = answer != cancel;
        if (command == "new")
            QCOMPARE(w.edit()->text(), goesOn ? Skeletons::defaultDocument() : before);
        else if (command == "open" || command == "drop")
            QCOMPARE(w.edit()->text(), goesOn ? QStringLiteral("other") : before);
        else
            QCOMPARE(closed, goesOn);
        // A cancelled command also leaves the shown name as it was.
        if (!goesOn)
            QCOMPARE(w.panel(4), name);
    }

    // "Да" on a document without a file, with Save As cancelled, abandons the command.
    void cancelledSaveAsAbandonsTheCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("new") << "new";
        QTest::newRow("open") << "open";
        QTest::newRow("close") << "close";
        QTest::newRow("save") << "save";
    }
    void cancelledSaveAsAbandonsTheCommand()
    {
        QFETCH(QString, command);
        const QString other = path(QStringLiteral("other.wml"));
        writeFile(other, "other");
        Window w;
        w.main.show();
        type(w.edit(), QStringLiteral("abc"));
        const QString before = w.edit()->text();
        // "yes" is clicked, but the picker has no queued name, so Save As returns nothing.
        BoxScript boxes({yes});
        bool closed = false;
        if (command == "new")
            w.run("N2");
        else if (command == "open")
            w.open(other);
        else if (command == "close")
            closed = w.main.close();
        else
            w.run("N5");
        // Exactly one Save As was offered, and the open command never asked for a file to open.
        QCOMPARE(w.picker->saveAsked, 1);
        QCOMPARE(w.picker->openAsked, 0);
        QCOMPARE(w.edit()->text(), before);
        // The document stays modified because nothing was written.
        QVERIFY(w.edit()->isDocumentModified());
        QVERIFY(!closed);
        // With no name chosen the document stays unnamed, even for the plain save.
        QCOMPARE(w.panel(4), QStringLiteral("Noname.wml"));
    }

    // Save As appends ".wml" unless the name already ends so, in any letter case.
    void saveAsNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("page") << "page" << "page.wml";
        // Any other extension is kept and ".wml" is added after it.
        QTest::newRow("page.txt") << "page.txt" << "page.txt.wml";
        // The ending is matched without regard to letter case, so nothing is added here.
        QTest::newRow("PAGE.WML") << "PAGE.WML" << "PAGE.WML";
        QTest::newRow("page.wml") << "page.wml" << "page.wml";
    }
    void saveAsNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        // Removed first, since the temporary folder keeps files from earlier rows and tests.
        QDir(m_dir.path()).remove(written);
        Window w;
        // Typed so that the document has changed before Save As.
        type(w.edit(), QStringLiteral("x"));
        w.picker->saves << path(typed);
        w.run("N6");
        QVERIFY(QFile::exists(path(written)));
        QCOMPARE(w.documents()->state().currentFile(), path(written));
        QCOMPARE(w.panel(4), written);
        QVERIFY(!w.edit()->isDocumentModified());
        QVERIFY(w.documents()->state().folderMarker().isEmpty());  // Save As leaves the marker
    }

    // The real dialogs: built for each use and freed when closed, with their
    // titles and filters; the name typed is joined with the folder shown, and ".wml" appended.
    void realDialogs()
    {
        Window w;
        // Swaps the test picker for one that shows real file dialogs, so no queued names apply
        // from here on.
        w.documents()->setFilePicker(std::make_unique<DialogFilePicker>());
        // No dialog exists before first use.
        QVERIFY(w.main.findChildren<QFileDialog *>().isEmpty());
        type(w.edit(), QStringLiteral("x"));
        // What each dialog looked like; checked once it is closed, so a mismatch cannot leave it open.
        struct Seen {
            QString title, folder, filter;
            int mode = -1;
        };
        // Records a dialog's title, folder, joined filters and modes; any other modal is closed
        // and a null pointer returned so the callers skip it.
        const auto look = [](QWidget *modal, Seen &seen) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog) {
                modal->close();
                return static_cast<QFileDialog *>(nullptr);
            }
            seen = {dialog->windowTitle(), dialog->directory().absolutePath(), dialog->nameFilters().join(u'|'),
                    int(dialog->acceptMode()) * 10 + int(dialog->fileMode())};
            return dialog;
        };
        const int patience = 60000;  // the first file dialog can be slow to build on a busy machine

        Seen save;
        onNextModal([&](QWidget *modal) {
            if (QFileDialog *dialog = look(modal, save)) {
                // The dialog opens in the application's folder (checked below), so it is moved to
                // the temporary folder before accepting.
                dialog->setDirectory(m_dir.path());
                // Typed into the name field (selectFile leaves a focused field alone).
                if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    name->setText(QStringLiteral("page"));
                static_cast<QDialog *>(dialog)->accept();  // as the Save button does
                // If accept did not close the dialog, it is closed so the test cannot hang on it.
                if (dialog->isVisible())
                    dialog->close();
            }
        }, patience);
        // Runs Save As; the callback above answers the dialog it opens.
        w.run("N6");
        QCOMPARE(save.title, QStringLiteral("Сохранить"));
        QCOMPARE(save.filter, QStringLiteral("WML файлы (*.wml)"));
        QCOMPARE(save.mode, int(QFileDialog::AcceptSave) * 10 + int(QFileDialog::AnyFile));
        // The first Save As opens in the application's folder, not the current one.
        QCOMPARE(save.folder, QCoreApplication::applicationDirPath());
        // The typed "page" was joined with the folder shown and given ".wml".
        QCOMPARE(w.documents()->state().currentFile(), path(QStringLiteral("page.wml")));
        QVERIFY(QFile::exists(path(QStringLiteral("page.wml"))));

        // Next time it opens where the last file was chosen; cancelling changes nothing.
        Seen again;
        onNextModal([&](QWidget *modal) {
            look(modal, again);
            // Closing without accepting is the cancel case.
            modal->close();
        }, patience);
        w.run("N6");
        QCOMPARE(again.folder, m_dir.path());
        // The closed dialog has been freed, not kept as a child of the window.
        QVERIFY(w.main.findChildren<QFileDialog *>().isEmpty());
        // The cancelled Save As kept the earlier name.
        QCOMPARE(w.documents()->state().currentFile(), path(QStringLiteral("page.wml")));

        Seen open;
        onNextModal([&](QWidget *modal) {
            look(modal, open);
            modal->close();
        }, patience);
        // Runs the open command against a real dialog; it is closed unaccepted, so nothing opens.
        w.run("N4");
        QCOMPARE(open.title, QStringLiteral("Открыть"));
        QCOMPARE(open.filter, QStringLiteral("Поддерживаемые файлы (*.txt *.wml)"));
        QCOMPARE(open.mode, int(QFileDialog::AcceptOpen) * 10 + int(QFileDialog::ExistingFile));
        // The open dialog starts in the application's folder.
        QCOMPARE(open.folder, QCoreApplication::applicationDirPath());
        QVERIFY(w.main.findChildren<QFileDialog *>().isEmpty());
    }

    // A save that fails leaves the old file, the document and the window as they were.
    void failedSaveKeepsEverything()
    {
        Window w;
        w.main.show();
        // A file that can be read and opened but not created anew by the save.
        const QString target = QStringLiteral("/proc/version");
        const QByteArray old = readFile(target);
        w.open(target);
        QCOMPARE(w.documents()->state().currentFile(), target);
        type(w.edit(), QStringLiteral("edit"));
        const QString text = w.edit()->text();
        {
            BoxScript boxes;
            w.run("N5");
            // Exactly one box: the error; no overwrite question comes first here.
            QCOMPARE(boxes.seen().size(), 1);
            QCOMPARE(boxes.seen().first().title, QStringLiteral("Tavrena Pro"));
            QVERIFY2(boxes.seen().first().text.startsWith(QStringLiteral("Cannot create file \"/proc/version\". ")),
                     qPrintable(boxes.seen().first().text));
            QVERIFY(boxes.seen().first().text.size() > 38);  // the system's reason follows
        }
        // The file on disk is untouched.
        QCOMPARE(readFile(target), old);
        QCOMPARE(w.edit()->text(), text);
        QVERIFY(w.edit()->isDocumentModified());
        {
            BoxScript boxes({yes});
            // The prompt's "yes" tries to save, the save fails, and the close is refused.
            QVERIFY(!w.main.close());
            // The close asks first, then reports the failed save.
            QCOMPARE(boxes.seen().size(), 2);  // the prompt, then the error
        }
        // Save As to a place that cannot be written keeps the old name.
        w.picker->saves << QStringLiteral("/proc/tavrena-test");
        {
            BoxScript boxes;
            w.run("N6");
            QCOMPARE(boxes.texts().size(), 1);
            QVERIFY(boxes.texts().first().startsWith(QStringLiteral("Cannot create file \"/proc/tavrena-test.wml\". ")));
        }
        // A failed Save As leaves the document's name and path unchanged.
        QCOMPARE(w.documents()->state().currentFile(), target);
        // Panel 4 shows only the file name part of the path.
        QCOMPARE(w.panel(4), QStringLiteral("version"));
        QVERIFY(w.edit()->isDocumentModified());
        // "no" discards the edit so the window can finally close.
        BoxScript boxes({no});
        QVERIFY(w.main.close());
    }

    void failedOpenChangesNothing()
    {
        Window w;
        type(w.edit(), QStringLiteral("z"));
        const QString text = w.edit()->text();
        const QString missing = path(QStringLiteral("missing.wml"));
        // "no" answers the save prompt; the failed open then shows its error as a second box.
        BoxScript boxes({no});
        w.open(missing);
        QCOMPARE(boxes.texts(), (QStringList{savePrompt(QStringLiteral("Noname.wml")),
                                             QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(missing)}));
        QCOMPARE(w.edit()->text(), text);
        QVERIFY(w.edit()->isDocumentModified());
        // The failed open keeps the unnamed document, its marker and its changes.
        QCOMPARE(w.documents()->state().currentFile(), QStringLiteral("Noname.wml"));
        QCOMPARE(w.panel(4), QStringLiteral("Noname.wml"));
        QVERIFY(w.documents()->state().folderMarker().isEmpty());
    }

    // Only ".wml", exactly; a refused file is not even read.
    void dropRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("txt") << "notes.txt";
        // Capitals are refused for drops, unlike the Save As name check.
        QTest::newRow("capitals") << "PAGE.WML";
        QTest::newRow("mixed case") << "page.Wml";
        QTest::newRow("no extension") << "page";
        // The extension is judged on the last path part, so a ".wml" folder does not count.
        QTest::newRow("dot in the folder only") << "dir.wml/page";
    }
    void dropRefused()
    {
        QFETCH(QString, name);
        const QString current = path(QStringLiteral("kept.wml"));
        // Opened first so the drop has a named ANSI document to leave alone.
        writeFile(current, cp1251(QStringLiteral("Жёлудь")));
        Window w;
        w.open(current);
        const QString text = w.edit()->text();
        BoxScript boxes;
        w.drop({path(name)});  // does not exist: reading it would show an error
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Файлы с такими расширениями не поддерживаются!")});
        // The refusal box has a single OK button.
        QCOMPARE(boxes.seen().first().buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(w.edit()->text(), text);
        QCOMPARE(w.documents()->state().currentFile(), current);
        QCOMPARE(w.panel(4), QStringLiteral("kept.wml"));
        QCOMPARE(w.panel(2), QStringLiteral("ANSI"));
        // The marker left by the earlier open survives the refused drop.
        QCOMPARE(w.documents()->state().folderMarker(), QStringLiteral("sbros"));
    }

    void dropAccepted()
    {
        // A long path, far beyond 256 characters, and two more files that are ignored.
        QString folder = m_dir.path();
        // Six levels of 50 letters each add 6 × 51 = 306 characters to the temporary path.
        for (int i = 0; i < 6; ++i)
            folder += QLatin1Char('/') + QString(50, QChar(u'a' + i));
        QVERIFY(QDir().mkpath(folder));
        const QString first = folder + QStringLiteral("/first.wml");
        QVERIFY(first.size() > 300);
        writeFile(first, QStringLiteral("Первый").toUtf8());
        writeFile(path(QStringLiteral("second.wml")), "second");
        Window w;
        // Only the first of the three paths opens; the second is ignored though it exists, and the
        // third does not exist at all.
        w.drop({first, path(QStringLiteral("second.wml")), path(QStringLiteral("third.wml"))});
        QCOMPARE(w.edit()->text(), QStringLiteral("Первый"));
        QCOMPARE(w.documents()->state().currentFile(), first);
        QCOMPARE(w.panel(4), QStringLiteral("first.wml"));
        // The dropped file holds UTF-8 Cyrillic, so it is labelled UTF-8.
        QCOMPARE(w.panel(2), QStringLiteral("UTF-8"));
        QCOMPARE(w.documents()->state().folderMarker(), QStringLiteral("sbros"));
    }

    // A file dropped on the editor opens as the document; its name is not inserted as text.
    void dropOnEditor()
    {
        const QString file = path(QStringLiteral("dropped.wml"));
        writeFile(file, "dropped");
        Window w;
        // Dropped on the editor's viewport rather than on the window.
        w.dropOn(w.edit()->viewport(), {file});
        QCOMPARE(w.edit()->text(), QStringLiteral("dropped"));
        QCOMPARE(w.panel(4), QStringLiteral("dropped.wml"));
    }

    void conversions()
    {
        const QString file = path(QStringLiteral("convert.wml"));
        writeFile(file, cp1251(QStringLiteral("Ёж")));
        Window w;
        w.open(file);
        // The caret is at the start after opening, so the letter goes in front: "ыЁж".
        type(w.edit(), QStringLiteral("ы"));
        QVERIFY(w.edit()->isDocumentModified());
        // Reads whether a window action, looked up by object name, is enabled.
        const auto enabled = [&w](const char *name) { return w.main.action(QString::fromLatin1(name))->isEnabled(); };

        w.run("UTF81");
        QCOMPARE(w.edit()->text(), QStringLiteral("ыЁж"));  // the characters stay
        QCOMPARE(w.panel(2), QStringLiteral("UTF-8"));
        // The UTF81 and ANSI1 actions change state together with the two toolbar actions named
        // here.
        QVERIFY(!enabled("UTF81") && !enabled("bsSkinSpeedButton14"));
        QVERIFY(enabled("ANSI1") && enabled("bsSkinSpeedButton15"));
        // Converting clears the undo history and moves the caret to the start, but keeps the
        // modified flag.
        QVERIFY(!w.edit()->isUndoAvailable());
        QVERIFY(w.edit()->isDocumentModified());
        QCOMPARE(w.edit()->caretIndex(), 0);
        // Three Cyrillic letters at two UTF-8 bytes each give 6.
        QCOMPARE(w.documents()->state().writtenLength(), 6);

        // Typing into the converted document stores the new letter as UTF-8 too.
        type(w.edit(), QStringLiteral("Щ ✓"));
        w.run("N5");
        // The save writes UTF-8, including the letters typed after the conversion.
        QCOMPARE(readFile(file), QStringLiteral("Щ ✓ыЁж").toUtf8());

        w.run("ANSI1");
        // The check mark has no Windows-1251 form and becomes "?" when converted back.
        QCOMPARE(w.edit()->text(), QStringLiteral("Щ ?ыЁж"));
        QCOMPARE(w.panel(2), QStringLiteral("ANSI"));
        QVERIFY(enabled("UTF81") && enabled("bsSkinSpeedButton14"));
        QVERIFY(!enabled("ANSI1") && !enabled("bsSkinSpeedButton15"));
        QVERIFY(!w.edit()->isDocumentModified());  // the flag stays as the save left it
        // Six characters at one byte each again give 6.
        QCOMPARE(w.documents()->state().writtenLength(), 6);
    }

    void asciiConvertsToUtf8Unchanged()
    {
        Window w;
        w.edit()->setWholeText(QStringLiteral("<p>plain</p>"));
        // The toolbar action performs the same conversion as UTF81.
        w.main.action(QStringLiteral("bsSkinSpeedButton14"))->trigger();
        QCOMPARE(w.edit()->text(), QStringLiteral("<p>plain</p>"));
        QCOMPARE(w.panel(2), QStringLiteral("UTF-8"));
    }

    // An ANSI document with characters Windows-1251 lacks is never saved with "?" unasked.
    void ansiSaveOfForeignCharacters_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("label");
        // "yes" switches the document to UTF-8 and writes it so.
        QTest::newRow("Да converts to UTF-8") << yes << QStringLiteral("Ж ✓").toUtf8() << "UTF-8";
        QTest::newRow("Нет writes ?") << no << cp1251(QStringLiteral("Ж ?")) << "ANSI";
        // Cancel leaves the file as it was on disk.
        QTest::newRow("Отмена writes nothing") << cancel << QByteArray("old") << "ANSI";
    }
    void ansiSaveOfForeignCharacters()
    {
        QFETCH(QString, answer);
        QFETCH(QByteArray, written);
        QFETCH(QString, label);
        const QString file = path(QStringLiteral("foreign.wml"));
        writeFile(file, "old");
        Window w;
        w.open(file);
        // Selecting all so the typed text replaces the old content.
        w.edit()->selectAll();
        type(w.edit(), QStringLiteral("Ж ✓"));
        BoxScript boxes({answer});
        w.run("N5");
        QCOMPARE(boxes.seen().size(), 1);
        // The question names the ANSI encoding and offers all three answers.
        QVERIFY(boxes.texts().first().contains(QStringLiteral("ANSI")));
        QCOMPARE(boxes.seen().first().buttons, (QStringList{yes, no, cancel}));
        QCOMPARE(readFile(file), written);
        QCOMPARE(w.panel(2), label);
        // Only cancel leaves the document modified.
        QCOMPARE(w.edit()->isDocumentModified(), answer == cancel);
        // The editor keeps the check mark even when the file got "?".
        QCOMPARE(w.edit()->text(), QStringLiteral("Ж ✓"));
    }

    // Saving keeps the old file's permissions and writes through a symbolic link.
    void saveKeepsPermissionsAndLinks()
    {
        const QString target = path(QStringLiteral("target.wml"));
        const QString link = path(QStringLiteral("link.wml"));
        writeFile(target, "old");
        // Owner read and write, group read only.
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const QFile::Permissions permissions = QFile::permissions(target);
        QFile::remove(link);
        // The document is opened through the link, not the target.
        QVERIFY(QFile::link(target, link));
        Window w;
        w.open(link);
        type(w.edit(), QStringLiteral("new "));
        w.run("N5");
        // The save did not replace the link with a plain file.
        QVERIFY(QFileInfo(link).isSymLink());
        // The typed text was inserted before the old content, and the result reached the target.
        QCOMPARE(readFile(target), QByteArray("new old"));
        QCOMPARE(QFile::permissions(target), permissions);
        // Confirms the permissions set above took effect, so the equality check is not trivially
        // met.
        QVERIFY(!(permissions & QFile::ReadOther));
    }

    // A file named on the command line opens whatever the association
    // option says: the option decides only the desktop's default program.
    void commandLine_data()
    {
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
        QFile::remove(file);
        if (exists)
            writeFile(file, QStringLiteral("Аргумент").toUtf8());
        // The path is given to the window as its command-line argument.
        Window w(file);
        // The option is set only after construction, yet every row expects the file to be named
        // the same way.
        w.main.action(QStringLiteral("wml3"))->setChecked(association);
        w.main.show();
        QCOMPARE(w.documents()->state().currentFile(), file);
        QCOMPARE(w.panel(4), QStringLiteral("argument.wml"));
        // A named start leaves the marker empty, as at an unnamed start.
        QVERIFY(w.documents()->state().folderMarker().isEmpty());
        if (exists) {
            QCOMPARE(w.edit()->text(), QStringLiteral("Аргумент"));
            QCOMPARE(w.panel(2), QStringLiteral("UTF-8"));
        } else {
            // A missing file is still taken as the document's name, with the startup document as
            // content.
            QCOMPARE(w.edit()->text(), Skeletons::startupDocument());
            QCOMPARE(w.panel(2), QStringLiteral("ANSI"));
            w.run("N5");
            // The first save creates the file from the startup document in Windows-1251.
            QCOMPARE(readFile(file), cp1251(Skeletons::startupDocument()));
        }
    }

    void exitClosesThroughThePrompt()
    {
        Window w;
        w.main.show();
        type(w.edit(), QStringLiteral("q"));
        {
            BoxScript boxes({cancel});
            // The command goes through the save prompt; cancel keeps the window open.
            w.run("N12");
            QCOMPARE(boxes.seen().size(), 1);
        }
        QVERIFY(w.main.isVisible());
        // "no" discards the change and lets the window close.
        BoxScript boxes({no});
        w.run("N12");
        QVERIFY(!w.main.isVisible());
    }
};

QTEST_MAIN(TestDocuments)
#include "tst_documents.moc"
