// Crash recovery in the window: what the timer keeps (in UTF-8, whatever the
// document's encoding, with the file's name, encoding and line breaks
// beside it), what a save and a normal close remove, and the offer at the
// next start. Nothing is deleted that the user did not let go: "Нет" deletes,
// Escape puts it off, unreadable notes still offer the text, and the text
// another running copy keeps is left alone. The 30 s timer is driven by its
// tick; the files live in a temporary home.
#include "BoxScript.h"
#include "DocumentWindow.h"
#include "TestSupport.h"
#include "document/DocumentCommands.h"
#include "document/Recovery.h"
#include "document/core/RecoveryFile.h"
#include "editor/Edit.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <sys/stat.h>

using namespace TestSupport;

namespace {

const QString later;  // the box closed (Escape) without an answer

QJsonObject info(const QString &slot = RecoveryFile::mainSlot)
{
    return QJsonDocument::fromJson(readFile(RecoveryFile::infoPath(slot))).object();
}

QString question(const QString &name)
{
    return QStringLiteral("Восстановить несохранённый текст документа \"%1\"?").arg(name);
}

// Leaves a text behind in the main slot, as a crashed copy would.
void leaveBehind(const QByteArray &text, const RecoveryFile::Info &info)
{
    QString error;
    QVERIFY2(RecoveryFile::write(RecoveryFile::mainSlot, text, {}, info, &error), qPrintable(error));
}

// Shows the window and waits until the recovery offer has run.
void showAndSettle(DocumentWindow &w)
{
    w.main.show();
    QTest::qWait(50);
}

// What the timer does, waited for: the text copied, then written on the worker.
void keep(Recovery *recovery)
{
    recovery->tick();
    recovery->finishWriting();
}

void removeAll()
{
    QDir folder(RecoveryFile::folder());
    for (const QString &name : folder.entryList(QDir::Files | QDir::System | QDir::Hidden))
        QFile::remove(folder.filePath(name));
    folder.rmdir(folder.path());
}

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT

private:
    TempFiles m_files;

private slots:
    void initTestCase() { QVERIFY(m_files.isValid()); }
    void cleanup() { removeAll(); }

    // Written only while there are unsaved changes made since the last
    // writing; a save removes it, and so does a normal close.
    void keptWhileModified()
    {
        QCOMPARE(RecoveryFile::folder(), m_files.home() + QStringLiteral("/.local/state/tavrena"));
        const QString file = m_files.path(QStringLiteral("page.wml"));
        writeFile(file, "one\ntwo");
        DocumentWindow w;
        w.open(file);
        Recovery *recovery = w.documents()->recovery();
        QCOMPARE(recovery->slot(), RecoveryFile::mainSlot);
        keep(recovery);
        QVERIFY(!QFile::exists(RecoveryFile::textPath()));
        type(w.edit(), QStringLiteral("Ж"));
        keep(recovery);
        QCOMPARE(readFile(RecoveryFile::textPath()), QStringLiteral("Жone\ntwo").toUtf8());  // UTF-8, LF
        QCOMPARE(info().value(QStringLiteral("file")).toString(), file);
        QCOMPARE(info().value(QStringLiteral("encoding")).toString(), QStringLiteral("ANSI"));
        QCOMPARE(info().value(QStringLiteral("stored")).toString(), QStringLiteral("UTF-8"));
        QCOMPARE(info().value(QStringLiteral("lineBreak")).toString(), QStringLiteral("LF"));
        QCOMPARE(QFile::permissions(RecoveryFile::folder()) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
        // Nothing new since: the file is left alone.
        QFile::remove(RecoveryFile::textPath());
        keep(recovery);
        QVERIFY(!QFile::exists(RecoveryFile::textPath()));
        type(w.edit(), QStringLiteral("x"));
        keep(recovery);
        QVERIFY(QFile::exists(RecoveryFile::textPath()));
        w.run("N5");
        QVERIFY(!QFile::exists(RecoveryFile::textPath()));
        type(w.edit(), QStringLiteral("y"));
        keep(recovery);
        QVERIFY(QFile::exists(RecoveryFile::textPath()));
        BoxScript boxes({no});
        QVERIFY(w.main.close());
        QVERIFY(!QFile::exists(RecoveryFile::textPath()));
    }

    // Characters Windows-1251 lacks come back as they were typed, and the
    // document comes back in Windows-1251.
    void keepsEveryCharacter()
    {
        const QString typed = QStringLiteral("Ω≠😀Ж");
        {
            DocumentWindow w;
            type(w.edit(), QStringLiteral("Ω≠"));
            w.edit()->replaceSelectedText(QStringLiteral("😀"));  // as pasted: a key carries one UTF-16 unit
            type(w.edit(), QStringLiteral("Ж"));
            QVERIFY2(w.edit()->text().startsWith(typed), qPrintable(w.edit()->text().left(12)));
            QCOMPARE(w.panel(2), QStringLiteral("ANSI"));
            keep(w.documents()->recovery());
        }  // as a crash leaves it: nothing removed
        const QString expected = typed + DocumentWindow().edit()->text();
        DocumentWindow w;
        BoxScript boxes({yes});
        showAndSettle(w);
        QTRY_COMPARE(boxes.seen().size(), 1);
        QCOMPARE(w.edit()->text(), expected);
        QCOMPARE(w.panel(2), QStringLiteral("ANSI"));
        QVERIFY(w.edit()->isDocumentModified());
    }

    // At the next start: "Да" opens the text as a modified document without
    // a file whose Save As proposes the old name; "Нет" deletes it; Escape
    // keeps it for the next start.
    void offeredAtStart_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("yes") << yes;
        QTest::newRow("no") << no;
        QTest::newRow("later") << later;
    }
    void offeredAtStart()
    {
        QFETCH(QString, answer);
        const QString file = m_files.path(QStringLiteral("lost.wml"));
        leaveBehind(QStringLiteral("Привет\r\nмир").toUtf8(), {file, TextEncoding::Utf8, LineBreak::Cr});
        QCOMPARE(readFile(RecoveryFile::textPath()), QStringLiteral("Привет\rмир").toUtf8());
        DocumentWindow w;
        BoxScript boxes({answer});
        w.main.show();
        QTRY_COMPARE(boxes.seen().size(), 1);
        QCOMPARE(boxes.seen().first().title, QStringLiteral("Tavrena"));
        QCOMPARE(boxes.seen().first().text, question(QStringLiteral("lost.wml")));
        QCOMPARE(boxes.seen().first().buttons, (QStringList{yes, no}));
        if (answer == no) {
            QVERIFY(!QFile::exists(RecoveryFile::textPath()));
            QVERIFY(!w.edit()->isDocumentModified());
            return;
        }
        if (answer == later) {
            QVERIFY(!w.edit()->isDocumentModified());
            QCOMPARE(readFile(RecoveryFile::textPath()), QStringLiteral("Привет\rмир").toUtf8());
            // Text of this copy's own does not overwrite it: it goes aside first.
            type(w.edit(), QStringLiteral("z"));
            keep(w.documents()->recovery());
            const QStringList kept = RecoveryFile::slotsWithText();
            QCOMPARE(kept.size(), 2);
            QVERIFY(readFile(RecoveryFile::textPath()).startsWith("z"));
            QCOMPARE(readFile(RecoveryFile::textPath(kept.at(1))), QStringLiteral("Привет\rмир").toUtf8());
            // Saved, this copy's text goes; the one put off stays.
            w.picker->saves << m_files.path(QStringLiteral("other.wml"));
            w.run("N5");
            QCOMPARE(RecoveryFile::slotsWithText(), QStringList{kept.at(1)});
            QCOMPARE(RecoveryFile::info(kept.at(1)).documentPath, file);
            return;
        }
        QCOMPARE(w.edit()->text(), QStringLiteral("Привет\r\nмир"));
        QVERIFY(w.edit()->isDocumentModified());
        QCOMPARE(w.panel(4), QStringLiteral("Noname.wml"));
        QCOMPARE(w.panel(2), QStringLiteral("UTF-8"));
        QCOMPARE(w.picker->proposed, file);
        // Kept until saved: a second crash still finds it.
        QVERIFY(QFile::exists(RecoveryFile::textPath()));
        w.picker->saves << file;
        w.run("N5");
        QCOMPARE(w.picker->saveAsked, 1);
        QCOMPARE(readFile(file), QStringLiteral("Привет\rмир").toUtf8());
        QVERIFY(!QFile::exists(RecoveryFile::textPath()));
    }

    // Each text left behind is offered in turn until one is taken; one taken
    // from another slot is deleted only once the document is saved.
    void severalLeftBehind()
    {
        leaveBehind("first", {});
        const std::optional<QString> aside = RecoveryFile::moveAside(RecoveryFile::mainSlot);
        QVERIFY(aside);
        leaveBehind("second", {});
        DocumentWindow w;
        BoxScript boxes({no, yes});
        showAndSettle(w);
        QTRY_COMPARE(boxes.seen().size(), 2);
        QCOMPARE(w.edit()->text(), QStringLiteral("first"));
        QCOMPARE(RecoveryFile::slotsWithText(), QStringList{*aside});
        w.picker->saves << m_files.path(QStringLiteral("first.wml"));
        w.run("N5");
        QVERIFY(RecoveryFile::slotsWithText().isEmpty());
    }

    // Notes that cannot be read (or are not a file at all) still offer the
    // text, under the unnamed document's name, its encoding detected.
    void unreadableNotes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("garbage") << 0;
        QTest::newRow("truncated") << 1;
        QTest::newRow("folder") << 2;
        QTest::newRow("pipe") << 3;
        QTest::newRow("link to /dev/zero") << 4;
        QTest::newRow("a file name of 20 million characters") << 5;
    }
    void unreadableNotes()
    {
        QFETCH(int, kind);
        leaveBehind(QStringLiteral("<p>Ж</p>").toUtf8(), {m_files.path(QStringLiteral("a.wml")), TextEncoding::Ansi});
        const QString notes = RecoveryFile::infoPath();
        const QByteArray whole = readFile(notes);
        QFile::remove(notes);
        const QByteArray native = QFile::encodeName(notes);
        switch (kind) {
        case 0: writeFile(notes, "\x01\xff not json"); break;
        case 1: writeFile(notes, whole.left(whole.size() / 2)); break;
        case 2: QVERIFY(QDir().mkpath(notes)); break;
        case 3: QCOMPARE(::mkfifo(native.constData(), 0600), 0); break;
        case 4: QVERIFY(QFile::link(QStringLiteral("/dev/zero"), notes)); break;
        case 5: writeFile(notes, "{\"file\": \"" + QByteArray(20'000'000, 'a') + "\"}"); break;
        }
        DocumentWindow w;
        BoxScript boxes({yes});
        showAndSettle(w);
        QTRY_COMPARE(boxes.seen().size(), 1);
        QCOMPARE(boxes.seen().first().text, question(QStringLiteral("Noname.wml")));
        QCOMPARE(w.edit()->text(), QStringLiteral("<p>Ж</p>"));
        QCOMPARE(w.panel(2), QStringLiteral("UTF-8"));
        QVERIFY(w.edit()->isDocumentModified());
        if (kind == 2)
            QDir(notes).removeRecursively();
    }

    // A second copy (another runtime folder, so it ran) neither offers nor
    // deletes what the first keeps, and keeps its own text elsewhere.
    void anotherCopysTextIsLeftAlone()
    {
        DocumentWindow first;
        type(first.edit(), QStringLiteral("first"));
        keep(first.documents()->recovery());
        QVERIFY(QFile::exists(RecoveryFile::textPath()));
        {
            DocumentWindow second;
            BoxScript boxes({no});
            showAndSettle(second);
            QVERIFY(boxes.seen().isEmpty());
            QVERIFY(second.documents()->recovery()->slot() != RecoveryFile::mainSlot);
            type(second.edit(), QStringLiteral("second"));
            keep(second.documents()->recovery());
            QCOMPARE(RecoveryFile::slotsWithText().size(), 2);
            QVERIFY(readFile(RecoveryFile::textPath()).startsWith("first"));
        }  // the second copy ends without closing: its text stays, to be offered
        DocumentWindow third;
        BoxScript boxes({later});
        showAndSettle(third);
        QTRY_COMPARE(boxes.seen().size(), 1);
        QVERIFY(readFile(RecoveryFile::textPath()).startsWith("first"));
    }

    // A state folder that cannot be made is said once, not at every tick.
    void unwritableFolderSaidOnce()
    {
        const QByteArray state = qgetenv("XDG_STATE_HOME");
        const QString plain = m_files.path(QStringLiteral("plain"));
        writeFile(plain, "x");
        qputenv("XDG_STATE_HOME", QFile::encodeName(plain));
        {
            DocumentWindow w;
            QVERIFY(w.documents()->recovery()->slot().isEmpty());
            BoxScript boxes;
            type(w.edit(), QStringLiteral("a"));
            keep(w.documents()->recovery());
            type(w.edit(), QStringLiteral("b"));
            keep(w.documents()->recovery());
            QCOMPARE(boxes.seen().size(), 1);
            QVERIFY(boxes.seen().first().text.contains(plain + QStringLiteral("/tavrena")));
        }
        qputenv("XDG_STATE_HOME", state);
    }
};

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
