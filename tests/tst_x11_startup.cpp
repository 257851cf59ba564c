// Start-up of the real program: one instance per user, the splash before the main window.
#include "ProgramRunner.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QThread>

namespace {
const QString mainTitle = QStringLiteral("Tavrena 0.6 Pro");
}

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void secondInstanceEndsSilently();
    void lockIsReleasedWhenTheFirstInstanceDies();
    void splashShowsForFourSecondsBeforeTheMainWindow();
    void startsWithoutAnOpenGLDriver();
};

void TestStartup::secondInstanceEndsSilently()
{
    ProgramRunner runner;
    QProcess &first = runner.start({QStringLiteral("--no-splash")});
    QVERIFY(ProgramRunner::waitForWindow(mainTitle));

    const QStringList arguments[] = {{QStringLiteral("--no-splash")},
                                     {QStringLiteral("--no-splash"), QStringLiteral("/tmp/some page.wml")},
                                     {}};
    for (const QStringList &args : arguments) {
        QProcess &second = runner.start(args);
        // Generous: a loaded machine starts slowly, and one that stayed would never end.
        QVERIFY2(second.waitForFinished(30000), "a second instance must end by itself");
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
    }
    // Still exactly one main window, and it belongs to the first process.
    const QStringList windows = ProgramRunner::windowsNamed(mainTitle);
    QCOMPARE(windows.size(), 1);
    QVERIFY(ProgramRunner::windowsOf(first.processId()).contains(windows.first()));
    QCOMPARE(first.state(), QProcess::Running);
}

void TestStartup::lockIsReleasedWhenTheFirstInstanceDies()
{
    ProgramRunner runner;
    QProcess &first = runner.start({QStringLiteral("--no-splash")});
    QVERIFY(ProgramRunner::waitForWindow(mainTitle));
    first.kill();  // a crash: no clean shutdown
    QVERIFY(first.waitForFinished(5000));

    QProcess &next = runner.start({QStringLiteral("--no-splash")});
    QVERIFY2(!next.waitForFinished(1000), "a new instance must start after the first has gone");
    QVERIFY(ProgramRunner::waitForWindow(mainTitle));
    QVERIFY(ProgramRunner::windowsOf(next.processId()).size() >= 1);
}

void TestStartup::splashShowsForFourSecondsBeforeTheMainWindow()
{
    ProgramRunner runner;
    QElapsedTimer clock;
    clock.start();
    QProcess &program = runner.start({});

    qint64 splashSeen = -1;
    qint64 mainSeen = -1;
    bool splashWithMain = false;
    while (mainSeen < 0 && clock.elapsed() < 20000) {
        // The main window first: a splash still there after it was seen really shows with it.
        const bool mainNow = !ProgramRunner::windowsNamed(mainTitle).isEmpty();
        bool splashNow = false;
        for (const QString &id : ProgramRunner::windowsOf(program.processId()))
            if (ProgramRunner::windowSize(id) == QSize(342, 202))
                splashNow = true;
        if (splashNow && splashSeen < 0)
            splashSeen = clock.elapsed();
        if (mainNow) {
            mainSeen = clock.elapsed();
            splashWithMain = splashNow;
        }
        QThread::msleep(50);
    }
    QVERIFY2(splashSeen >= 0, "the splash window never showed");
    QVERIFY2(mainSeen >= 4000, qPrintable(QStringLiteral("main window after %1 ms").arg(mainSeen)));
    QVERIFY2(splashSeen < mainSeen - 3000, "the splash must stay up for the four seconds");
    QVERIFY2(!splashWithMain, "the splash must be gone when the main window shows");
}

// The preview's web engine asks for a shared OpenGL context when the program
// starts; the windows need none, and the driver alone would load some 60 MB.
void TestStartup::startsWithoutAnOpenGLDriver()
{
    ProgramRunner runner;
    QProcess &program = runner.start({QStringLiteral("--no-splash")});
    QVERIFY(ProgramRunner::waitForWindow(mainTitle));
    QFile maps(QStringLiteral("/proc/%1/maps").arg(program.processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(mapped.contains("libQt6WebEngineCore"));
    for (const char *driver : {"_dri.so", "libGLX_mesa", "libLLVM"})
        QVERIFY2(!mapped.contains(driver), driver);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_x11_startup.moc"
