// The save prompt in the real window: every command that would lose work
// asks first, each answer does what it says, and a cancelled Save As
// abandons the command; on real files in a temporary folder.
#include "BoxScript.h"
#include "DocumentCase.h"
#include "editor/Edit.h"
#include "text/core/Encoding.h"
#include "window/MainWindow.h"
#include "wml/core/Skeletons.h"

#include <QFile>
#include <QTest>

using namespace TestSupport;

class TestDocumentsPrompts : public DocumentCase
{
    Q_OBJECT

private slots:
    // Every command that replaces the document asks first when work would be lost.
    void savePrompts_data()
    {
        // Four commands, each on an unnamed or a named document, either modified with each of the
        // three answers or unchanged, make 32 rows.
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("named");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("answer");  // empty: no prompt expected
        for (const char *command : {"new", "open", "drop", "close"}) {
            for (bool named : {false, true}) {
                const QByteArray base = QByteArray(command) + (named ? " named" : " unnamed");
                for (const QString &answer : {yes, no, cancel})
                    QTest::newRow((base + " modified " + answer.toUtf8()).constData()) << command << named << true << answer;
                // Unchanged: only New on a named document asks.
                const bool asks = QByteArray(command) == "new" && named;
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
        writeFile(current, "current");
        writeFile(other, "other");
        QFile::remove(saveAs);

        Window w;
        w.main.show();
        if (named)
            w.open(current);
        if (modified)
            type(w.edit(), QStringLiteral("Ж"));
        const QString before = w.edit()->text();
        const QString name = named ? QStringLiteral("current.wml") : QStringLiteral("Noname.wml");
        // The queued name is used only when "yes" meets an unnamed document; otherwise chosen.wml
        // must not appear, as the checks below confirm.
        w.picker->saves << saveAs;

        bool closed = false;
        // The script holds just the expected answer, or nothing when no prompt is due.
        BoxScript boxes(answer.isEmpty() ? QStringList() : QStringList{answer});
        if (command == "new") {
            w.run("N2");
        } else if (command == "open") {
            w.open(other);
        } else if (command == "drop") {
            w.drop({other});
        } else {
            // close() returns whether the window closed, and this is compared below with whether
            // the answer let the command go on.
            closed = w.main.close();
        }

        QCOMPARE(boxes.texts(), answer.isEmpty() ? QStringList() : QStringList{savePrompt(name)});
        if (!answer.isEmpty())
            QCOMPARE(boxes.seen().first().buttons, (QStringList{yes, no, cancel}));

        // "Да" saves: to the document's file, or through Save As when it has none.
        const bool saved = answer == yes;
        // Save As is asked only for "yes" on an unnamed document; a named one is saved in place to
        // current.wml in Windows-1251.
        QCOMPARE(w.picker->saveAsked, saved && !named ? 1 : 0);
        if (saved)
            QCOMPARE(readFile(named ? current : saveAs), cp1251(before));
        else
            QCOMPARE(readFile(current), QByteArray("current"));
        QVERIFY(!QFile::exists(saveAs) || (saved && !named));

        // Every answer but cancel lets the command finish: New shows the default skeleton, Open
        // and drop show other.wml's text, and close succeeds.
        const bool goesOn = answer != cancel;
        if (command == "new")
            QCOMPARE(w.edit()->text(), goesOn ? Skeletons::defaultDocument() : before);
        else if (command == "open" || command == "drop")
            QCOMPARE(w.edit()->text(), goesOn ? QStringLiteral("other") : before);
        else
            QCOMPARE(closed, goesOn);
        // A cancelled command keeps the old name on the fourth panel.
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
        // Typing makes the unnamed document modified, so the scripted "yes" leads to a Save As
        // that, with no name queued in the picker, is cancelled.
        type(w.edit(), QStringLiteral("abc"));
        const QString before = w.edit()->text();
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
        // With one Save As request and no open request, even Open stops before asking for a file
        // once the save is abandoned.
        QCOMPARE(w.picker->saveAsked, 1);
        QCOMPARE(w.picker->openAsked, 0);
        QCOMPARE(w.edit()->text(), before);
        QVERIFY(w.edit()->isDocumentModified());
        QVERIFY(!closed);
        QCOMPARE(w.panel(4), QStringLiteral("Noname.wml"));
    }

    void exitClosesThroughThePrompt()
    {
        Window w;
        w.main.show();
        type(w.edit(), QStringLiteral("q"));
        {
            BoxScript boxes({cancel});
            // Answered with cancel, the one prompt leaves the window visible; the second run,
            // answered "no", hides it.
            w.run("N12");
            QCOMPARE(boxes.seen().size(), 1);
        }
        QVERIFY(w.main.isVisible());
        BoxScript boxes({no});
        w.run("N12");
        QVERIFY(!w.main.isVisible());
    }
};

QTEST_MAIN(TestDocumentsPrompts)
#include "tst_documents_prompts.moc"
