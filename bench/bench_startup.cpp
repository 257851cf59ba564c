// The real program started as a user starts it (`--no-splash`), on the X
// display the benchmark runs under, until its empty window is idle: the CPU
// time of all its threads, the wall time and the resident memory then.
// Argument 1 starts the editor named by BENCH_OTHER_EDITOR (e.g. scite) the
// same way, without arguments, for a side-by-side figure.
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

namespace {

// CPU time of all the process's threads, in nanoseconds.
qint64 cpuNanoseconds(qint64 pid)
{
    qint64 total = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (stat.open(QIODevice::ReadOnly))
            total += stat.readAll().split(' ').value(0).toLongLong();
    }
    return total;
}

// Milliseconds from `clock`'s start to the process's last work, once it has
// done none (under 0.2 ms of CPU per 10 ms) for `quiet` ms.
qint64 waitUntilIdle(qint64 pid, const QElapsedTimer &clock, qint64 quiet = 300)
{
    qint64 last = cpuNanoseconds(pid), lastWork = clock.elapsed();
    while (clock.elapsed() - lastWork < quiet && clock.elapsed() < 30000) {
        QThread::msleep(10);
        const qint64 now = cpuNanoseconds(pid);
        if (now - last > 200000)
            lastWork = clock.elapsed();
        last = now;
    }
    return lastWork;
}

void BM_StartToIdle(benchmark::State &state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X display (xvfb-run)");
        return;
    }
    const bool other = state.range(0) == 1;
    const QString program = other ? qEnvironmentVariable("BENCH_OTHER_EDITOR") : QStringLiteral(TAVRENA_BINARY);
    const QStringList arguments = other ? QStringList() : QStringList{QStringLiteral("--no-splash")};
    if (program.isEmpty()) {
        state.SkipWithError("BENCH_OTHER_EDITOR is not set");
        return;
    }
    double wall = 0, rss = 0;
    for (auto _ : state) {
        // A first start: no settings, no recovery files, no running copy.
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
            const QString folder = home.filePath(QString::fromLatin1(name));
            QDir().mkpath(folder);
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            env.insert(QString::fromLatin1(name), folder);
        }
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        QProcess started;
        started.setProcessEnvironment(env);
        started.setWorkingDirectory(home.path());
        QElapsedTimer clock;
        clock.start();
        started.start(program, arguments);
        if (!started.waitForStarted()) {
            state.SkipWithError("the program did not start");
            return;
        }
        const qint64 pid = started.processId();
        wall = double(waitUntilIdle(pid, clock)) / 1000.0;
        state.SetIterationTime(double(cpuNanoseconds(pid)) / 1e9);
        rss = statusMegabytes(QStringLiteral("/proc/%1/status").arg(pid), "VmRSS:");
        started.kill();
        started.waitForFinished();
    }
    state.counters["wall_s"] = wall;
    state.counters["idle_MB"] = rss;
}

} // namespace

BENCHMARK(BM_StartToIdle)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
