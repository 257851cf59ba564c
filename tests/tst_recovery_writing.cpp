// The recovery text is written on a worker thread while the window goes on.
// A disk slowed down by the test holds a write after its first megabyte: the
// slot meanwhile holds the previous text whole, and a save, a normal close or
// SIGTERM in the middle of it leaves no stale or half-written text behind.
#include "BoxScript.h"
#include "DocumentWindow.h"
#include "TestSupport.h"
#include "document/DocumentCommands.h"
#include "document/StatusMonitor.h"
#include "document/Recovery.h"
#include "document/core/RecoveryFile.h"
#include "editor/Edit.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QTest>

#include <atomic>
#include <csignal>

using namespace TestSupport;

namespace {

// Holds its first write before the second piece until let go, or until the write is told to stop.
class SlowDisk
{
public:
    Recovery::Writer writer()
    {
        return [this](const QString &slot, QByteArrayView text, const ByteRanges &fileBytes,
                      const RecoveryFile::Info &info, QString *error, const RecoveryFile::GoOn &goOn) {
            const auto going = [&goOn] { return !goOn || goOn(); };
            int pieces = 0;
            const bool hold = !m_heldOnce.exchange(true);
            return RecoveryFile::write(slot, text, fileBytes, info, error, [&] {
                if (hold && pieces++ == 1) {
                    m_held.release();
                    while (!m_gate.tryAcquire(1, 5))
                        if (!going())
                            return false;
                }
                return going();
            });
        };
    }
    // Waits until a write is held halfway.
    bool held() { return m_held.tryAcquire(1, 10000); }
    void letGo() { m_gate.release(); }

private:
    QSemaphore m_held;
    QSemaphore m_gate;
    std::atomic_bool m_heldOnce = false;
};

QStringList filesInStateFolder()
{
    return QDir(RecoveryFile::folder()).entryList(QDir::Files | QDir::System | QDir::Hidden);
}

// Three megabytes of lines: a text the writer hands over in several pieces.
QByteArray longText()
{
    QByteArray text;
    for (int i = 0; text.size() < 3 * 1024 * 1024; ++i)
        text += "<p>line " + QByteArray::number(i) + "</p>\r\n";
    return text;
}

} // namespace

class TestRecoveryWriting : public QObject
{
    Q_OBJECT

private:
    TempFiles m_files;

private slots:
    void initTestCase() { QVERIFY(m_files.isValid()); }

    void cleanup()
    {
        QDir folder(RecoveryFile::folder());
        for (const QString &name : filesInStateFolder())
            QFile::remove(folder.filePath(name));
    }

    // A write that fails is said once and tried again at the next tick.
    void failedWriteTriedAgain()
    {
        DocumentWindow w;
        BoxScript boxes;
        Recovery *recovery = w.documents()->recovery();
        int calls = 0;
        recovery->setWriter([&calls](const QString &, QByteArrayView, const ByteRanges &, const RecoveryFile::Info &,
                                     QString *error, const RecoveryFile::GoOn &) {
            ++calls;
            *error = QStringLiteral("No space left on device");
            return false;
        });
        type(w.edit(), QStringLiteral("a"));
        recovery->tick();
        recovery->finishWriting();
        recovery->tick();
        recovery->finishWriting();
        QCOMPARE(calls, 2);
        QCOMPARE(boxes.seen().size(), 1);
        QVERIFY(boxes.seen().first().text.endsWith(QStringLiteral("No space left on device")));
    }

    // While a write is held halfway, the slot keeps the previous text whole and
    // the window answers; whatever ends the document's need for it then
    // leaves no text behind but the one it should.
    void interruptedWrite_data()
    {
        QTest::addColumn<QString>("interruption");
        QTest::newRow("save") << QStringLiteral("save");
        QTest::newRow("normal close") << QStringLiteral("close");
        QTest::newRow("the write let go") << QStringLiteral("finish");
        // Last: the program told to end leaves no event loop of this process running.
        QTest::newRow("SIGTERM keeps the latest text") << QStringLiteral("signal");
    }
    void interruptedWrite()
    {
        QFETCH(QString, interruption);
        const QString file = m_files.path(QStringLiteral("long.wml"));
        writeFile(file, longText());
        DocumentWindow w;
        // No size warning after each keystroke: the one box is the close prompt.
        QObject::disconnect(w.edit(), &Edit::changed, w.documents()->statusMonitor(), nullptr);
        BoxScript boxes({QStringLiteral("Нет")});
        w.open(file);
        Recovery *recovery = w.documents()->recovery();
        type(w.edit(), QStringLiteral("a"));
        recovery->tick();
        recovery->finishWriting();
        const QByteArray first = readFile(RecoveryFile::textPath());
        QCOMPARE(first, "a" + longText());

        SlowDisk disk;
        recovery->setWriter(disk.writer());
        type(w.edit(), QStringLiteral("b"));
        recovery->tick();
        QVERIFY(disk.held());
        // Half of the new text is in a temporary beside it; the slot is untouched.
        QCOMPARE(filesInStateFolder().size(), 4);
        QCOMPARE(readFile(RecoveryFile::textPath()), first);
        // The window goes on meanwhile.
        type(w.edit(), QStringLiteral("c"));
        QCOMPARE(w.edit()->utf8View().first(3), QByteArrayView("abc"));

        if (interruption == QLatin1String("save")) {
            w.run("N5");
            QCOMPARE(readFile(file), "abc" + longText());
        } else if (interruption == QLatin1String("close")) {
            QVERIFY(w.main.close());
        } else if (interruption == QLatin1String("signal")) {
            recovery->onSignal(SIGTERM);
        } else {
            disk.letGo();
            recovery->finishWriting();
        }
        QStringList left = filesInStateFolder();
        if (interruption == QLatin1String("save") || interruption == QLatin1String("close")) {
            QCOMPARE(left, QStringList{QStringLiteral("recovery.lock")});
            return;
        }
        left.sort();
        QCOMPARE(left, (QStringList{QStringLiteral("recovery.json"), QStringLiteral("recovery.lock"),
                                    QStringLiteral("recovery.wml")}));
        // The signal writes the text as it is now; the write let go, the text it copied.
        QCOMPARE(readFile(RecoveryFile::textPath()),
                 (interruption == QLatin1String("signal") ? "abc" : "ab") + longText());
    }

};

QTEST_MAIN(TestRecoveryWriting)
#include "tst_recovery_writing.moc"
