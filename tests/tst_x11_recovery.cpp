// Crash recovery of the real program: text typed into the real window is
// kept by the recovery timer, survives a kill -9, is offered at the next
// start, is kept again on SIGTERM, survives Escape and SIGTERM while the
// question waits, and is deleted only when the offer is declined. Notes
// replaced by a pipe or a device do not stop the start.
// A private home and state folder; the timer's interval is shortened through
// the environment instead of waiting 30 s.
#include "ProgramRunner.h"
#include "wml/core/Skeletons.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <sys/stat.h>

namespace {

const QString mainTitle = QStringLiteral("Tavrena 0.6 Pro");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void xdotool(const QStringList &arguments)
{
    ProgramRunner::run(QStringLiteral("xdotool"), arguments);
}

// Keyboard focus follows the pointer when no window manager runs.
void pointAt(const QString &window)
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("60"), QStringLiteral("60")});
    QThread::msleep(200);
}

template<typename Condition>
bool waitFor(Condition &&condition, int timeoutMs = 15000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    return true;
}

// The question box, once it is up: a visible window of the process captioned "Tavrena".
std::optional<QString> questionOf(const QProcess &program)
{
    std::optional<QString> box;
    waitFor([&] {
        for (const QString &id : ProgramRunner::windowsNamed(QStringLiteral("Tavrena")))
            if (ProgramRunner::windowsOf(program.processId()).contains(id))
                box = id;
        return box.has_value();
    });
    return box;
}

} // namespace

class TestX11Recovery : public QObject
{
    Q_OBJECT

private slots:
    void survivesKillNine()
    {
        QTemporaryDir state;
        QVERIFY(state.isValid());
        qputenv("XDG_STATE_HOME", state.path().toUtf8());
        qputenv("TAVRENA_RECOVERY_INTERVAL_MS", "200");
        const QString text = state.path() + QStringLiteral("/tavrena/recovery.wml");
        const QByteArray expected = ("abc" + Skeletons::startupDocument()).toUtf8();
        ProgramRunner runner;

        // Type, let the timer keep the text, then kill the program outright.
        QProcess &first = runner.start({QStringLiteral("--no-splash")});
        const std::optional<QString> window = ProgramRunner::waitForWindow(mainTitle);
        QVERIFY(window);
        // Into the editor, at the start of the text.
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), *window, QStringLiteral("300"),
                 QStringLiteral("300"), QStringLiteral("click"), QStringLiteral("1")});
        QThread::msleep(200);
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+Home")});
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("abc")});
        QVERIFY2(waitFor([&] { return readFile(text) == expected; }), readFile(text).left(80).constData());
        first.kill();
        QVERIFY(first.waitForFinished(5000));
        QCOMPARE(readFile(text), expected);

        // A new start whose question is answered with keys; false when no question came.
        const auto startAndAnswer = [&](QStringList keys) -> QProcess * {
            QProcess &program = runner.start({QStringLiteral("--no-splash")});
            const std::optional<QString> box = questionOf(program);
            if (!box)
                return nullptr;
            pointAt(*box);
            keys.prepend(QStringLiteral("key"));
            xdotool(keys);
            return waitFor([&] { return !ProgramRunner::windowsOf(program.processId()).contains(*box); }) ? &program
                                                                                                          : nullptr;
        };

        // The next start offers it; "Да" (the default button) brings it back
        // as a modified document, which SIGTERM keeps again before the program ends.
        QProcess *second = startAndAnswer({QStringLiteral("Return")});
        QVERIFY2(second, "no recovery question at the next start");
        QVERIFY(QFile::resize(text, 0));  // what SIGTERM writes must be new
        ::kill(static_cast<pid_t>(second->processId()), SIGTERM);
        QVERIFY(second->waitForFinished(5000));
        QCOMPARE(second->exitCode(), 128 + SIGTERM);
        QCOMPARE(readFile(text), expected);

        // Put off with Escape, or by SIGHUP while the question waits, it stays.
        QProcess *third = startAndAnswer({QStringLiteral("Escape")});
        QVERIFY(third);
        third->terminate();
        QVERIFY(third->waitForFinished(5000));
        QCOMPARE(readFile(text), expected);

        QProcess &fourth = runner.start({QStringLiteral("--no-splash")});
        QVERIFY(questionOf(fourth));
        ::kill(static_cast<pid_t>(fourth.processId()), SIGHUP);
        QVERIFY(fourth.waitForFinished(5000));
        QCOMPARE(fourth.exitCode(), 128 + SIGHUP);
        QCOMPARE(readFile(text), expected);

        // Declined with "Нет", it is gone.
        QVERIFY(startAndAnswer({QStringLiteral("Tab"), QStringLiteral("space")}));
        QVERIFY(waitFor([&] { return !QFile::exists(text); }));
    }

    // Notes that are a pipe or a link to /dev/zero: the start neither waits
    // nor reads without end; the text is offered under the unnamed name.
    void specialNotesDoNotStopTheStart_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("pipe") << true;
        QTest::newRow("link to /dev/zero") << false;
    }
    void specialNotesDoNotStopTheStart()
    {
        QFETCH(bool, pipe);
        QTemporaryDir state;
        QVERIFY(state.isValid());
        qputenv("XDG_STATE_HOME", state.path().toUtf8());
        const QString folder = state.path() + QStringLiteral("/tavrena");
        QVERIFY(QDir().mkpath(folder));
        QFile text(folder + QStringLiteral("/recovery.wml"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("<p/>");
        text.close();
        const QString notes = folder + QStringLiteral("/recovery.json");
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(notes).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), notes));
        ProgramRunner runner;
        QProcess &program = runner.start({QStringLiteral("--no-splash")});
        QVERIFY2(questionOf(program), "no recovery question: the start is stuck");
        program.terminate();
        QVERIFY(program.waitForFinished(5000));
        QCOMPARE(readFile(text.fileName()), QByteArray("<p/>"));
    }
};

QTEST_GUILESS_MAIN(TestX11Recovery)
#include "tst_x11_recovery.moc"
