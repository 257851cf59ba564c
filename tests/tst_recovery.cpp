// Crash recovery in the window: what the timer keeps, in the document's own
// encoding and line breaks with the file's name beside it, what a save and
// a normal close remove, and the offer at the next start. The 30 s timer is
// driven by its tick; the files live in a temporary home.
#include "BoxScript.h"
#include "DocumentWindow.h"
#include "TestSupport.h"

#include "editor/DocumentCommands.h"
#include "editor/Edit.h"
#include "editor/Recovery.h"
#include "editor/core/RecoveryFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace TestSupport;

namespace {

const QString yes = QStringLiteral("Да");
const QString no = QStringLiteral("Нет");

QJsonObject info()
{
    return QJsonDocument::fromJson(readFile(RecoveryFile::folder() + QStringLiteral("/recovery.json"))).object();
}

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT

private:
    TempFiles m_files;

private slots:
    void initTestCase() { QVERIFY(m_files.isValid()); }
    void cleanup() { RecoveryFile::remove(); }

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
        recovery->tick();
        QVERIFY(!QFile::exists(RecoveryFile::textPath()));
        type(w.edit(), QStringLiteral("Ж"));
        recovery->tick();
        QCOMPARE(readFile(RecoveryFile::textPath()), QByteArray("\xC6one\ntwo"));  // Windows-1251, LF
        QCOMPARE(info().value(QStringLiteral("file")).toString(), file);
        QCOMPARE(info().value(QStringLiteral("encoding")).toString(), QStringLiteral("ANSI"));
        QCOMPARE(info().value(QStringLiteral("lineBreak")).toString(), QStringLiteral("LF"));
        QCOMPARE(QFile::permissions(RecoveryFile::folder()) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
        // Nothing new since: the file is left alone.
        QFile::remove(RecoveryFile::textPath());
        recovery->tick();
        QVERIFY(!QFile::exists(RecoveryFile::textPath()));
        type(w.edit(), QStringLiteral("x"));
        recovery->tick();
        QVERIFY(QFile::exists(RecoveryFile::textPath()));
        w.run("N5");
        QVERIFY(!QFile::exists(RecoveryFile::textPath()));
        type(w.edit(), QStringLiteral("y"));
        recovery->tick();
        QVERIFY(QFile::exists(RecoveryFile::textPath()));
        BoxScript boxes({no});
        QVERIFY(w.main.close());
        QVERIFY(!QFile::exists(RecoveryFile::textPath()));
    }

    // At the next start: "Да" opens the text as a modified document without
    // a file whose Save As proposes the old name; "Нет" deletes it.
    void offeredAtStart_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("yes") << yes;
        QTest::newRow("no") << no;
    }
    void offeredAtStart()
    {
        QFETCH(QString, answer);
        const QString file = m_files.path(QStringLiteral("lost.wml"));
        RecoveryFile::Info left{file, TextEncoding::Utf8, LineBreak::Cr};
        QString error;
        QVERIFY(RecoveryFile::write(QStringLiteral("Привет\r\nмир").toUtf8(), {}, left, &error));
        QCOMPARE(readFile(RecoveryFile::textPath()), QStringLiteral("Привет\rмир").toUtf8());
        DocumentWindow w;
        BoxScript boxes({answer});
        w.main.show();
        QTRY_COMPARE(boxes.seen().size(), 1);
        QCOMPARE(boxes.seen().first().title, QStringLiteral("Tavrena"));
        QCOMPARE(boxes.seen().first().text, QStringLiteral("Восстановить несохранённый текст документа \"lost.wml\"?"));
        QCOMPARE(boxes.seen().first().buttons, (QStringList{yes, no}));
        if (answer == no) {
            QVERIFY(!QFile::exists(RecoveryFile::textPath()));
            QVERIFY(!w.edit()->isDocumentModified());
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
};

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
