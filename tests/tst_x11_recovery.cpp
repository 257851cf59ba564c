// Crash recovery of the real program: text typed into the real window is
// kept by the recovery timer, survives a kill -9, is offered at the next
// start, is kept again on SIGTERM, and is deleted when the offer is declined.
// A private home and state folder; the timer's interval is shortened through
// the environment instead of waiting 30 s.
#include "ProgramRunner.h"

#include "editor/core/Encoding.h"
#include "editor/core/Skeletons.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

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
        const QByteArray expected = Encoding::utf8ToCp1251(("abc" + Skeletons::startupDocument()).toUtf8());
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

        // The next start offers it; "Да" brings it back as a modified document,
        // which SIGTERM keeps again before the program ends.
        QProcess &second = runner.start({QStringLiteral("--no-splash")});
        std::optional<QString> box = questionOf(second);
        QVERIFY2(box, "no recovery question at the next start");
        pointAt(*box);
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});  // "Да" is the default button
        QVERIFY(waitFor([&] { return !ProgramRunner::windowsOf(second.processId()).contains(*box); }));
        QVERIFY(QFile::resize(text, 0));  // what SIGTERM writes must be new
        ::kill(static_cast<pid_t>(second.processId()), SIGTERM);
        QVERIFY(second.waitForFinished(5000));
        QCOMPARE(second.exitCode(), 128 + SIGTERM);
        QCOMPARE(readFile(text), expected);

        // Declined, it is gone.
        QProcess &third = runner.start({QStringLiteral("--no-splash")});
        box = questionOf(third);
        QVERIFY(box);
        pointAt(*box);
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});  // "Нет"
        QVERIFY(waitFor([&] { return !QFile::exists(text); }));
    }
};

QTEST_GUILESS_MAIN(TestX11Recovery)
#include "tst_x11_recovery.moc"
