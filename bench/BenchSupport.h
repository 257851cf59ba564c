#pragma once

// What the benchmark programs share: their main loop, and peak memory
// measured in a child run, so that nothing the parent has done counts.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// A memory figure of a process's status file ("VmHWM:", "VmRSS:"), in megabytes.
inline double statusMegabytes(const QString &statusFile, const QByteArray &field)
{
    QFile status(statusFile);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// The peak resident memory of this process image, in megabytes. getrusage
// would carry the figure of the parent over the exec that started a child
// run; VmHWM starts afresh.
inline double maxResidentMegabytes()
{
    return statusMegabytes(QStringLiteral("/proc/self/status"), "VmHWM:");
}

// The child's side: writes "start peak" in megabytes to `report`; the exit code.
inline int writePeakReport(const QString &report, double start)
{
    QFile f(report);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(QByteArray::number(start, 'f', 1) + ' ' + QByteArray::number(maxResidentMegabytes(), 'f', 1));
    return 0;
}

// The parent's side: runs this program with `option` + a report file name and
// `arguments`, and sets the counters start_MB and peak_MB from its report.
inline void measureChildPeak(benchmark::State &state, const QString &option, const QStringList &arguments = {})
{
    QTemporaryDir folder;
    const QString report = folder.filePath(QStringLiteral("peak.txt"));
    double start = 0, peak = 0;
    for (auto _ : state) {
        QFile::remove(report);
        const int code =
            QProcess::execute(QCoreApplication::applicationFilePath(), QStringList{option + report} + arguments);
        QFile f(report);
        if (code != 0 || !f.open(QIODevice::ReadOnly)) {
            state.SkipWithError("the child run failed");
            return;
        }
        const QList<QByteArray> figures = f.readAll().split(' ');
        start = figures.value(0).toDouble();
        peak = figures.value(1).toDouble();
    }
    state.counters["start_MB"] = start;
    state.counters["peak_MB"] = peak;
}

// Runs the benchmarks named on the command line; the exit code.
inline int runBenchmarks(int &argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
