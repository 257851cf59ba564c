/*
 * Starts the program as separate processes, each with its own HOME and runtime folder, and
 * inspects their X windows through the xdotool command. The runner owns each started QProcess and
 * kills any still running when it is destroyed. The static helpers run xdotool synchronously and
 * parse its text output: window ids one per line, and sizes from its Geometry line. waitForWindow
 * polls by title until a window shows or the deadline passes.
 */
#include "ProgramRunner.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

ProgramRunner::ProgramRunner(const QString &runtimeDir)
    : m_runtimeDir(runtimeDir.isEmpty() ? m_home.path() + QStringLiteral("/runtime") : runtimeDir)
{
    QDir().mkpath(m_runtimeDir);
    // Owner-only access, as an XDG runtime folder is expected to have.
    QFile::setPermissions(m_runtimeDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

ProgramRunner::~ProgramRunner()
{
    for (auto &process : m_processes) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            // Waits up to five seconds per process, so none outlives the runner.
            process->waitForFinished(5000);
        }
    }
}

QProcess &ProgramRunner::start(const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir);
    env.insert(QStringLiteral("HOME"), m_home.path());
    // Forcing xcb keeps the windows on X, where xdotool can find them.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(m_home.path());
    // The child's errors show in the test's own output while its standard output stays readable.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(m_program, arguments);
    process->waitForStarted();
    m_processes.push_back(std::move(process));
    return *m_processes.back();
}

QString ProgramRunner::run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    // On timeout, whatever output was read so far is returned.
    process.waitForFinished(timeoutMs);
    return QString::fromUtf8(process.readAllStandardOutput());
}

static QStringList ids(const QString &output)
{
    return output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList ProgramRunner::windowsNamed(const QString &title)
{
    // The title is escaped and anchored because xdotool takes --name as a regular expression;
    // "a.b" then matches only that exact title.
    return ids(run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                               QStringLiteral("--name"),
                                               QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')}));
}

QStringList ProgramRunner::windowsOf(qint64 pid)
{
    return ids(run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                               QStringLiteral("--pid"), QString::number(pid)}));
}

QSize ProgramRunner::windowSize(const QString &id)
{
    const QString out = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), id});
    // xdotool prints a line such as "Geometry: 640x480"; without it the result is an invalid
    // QSize.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Geometry: (\\d+)x(\\d+)")).match(out);
    return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
}

std::optional<QString> ProgramRunner::waitForWindow(const QString &title, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const QStringList found = windowsNamed(title);
        if (!found.isEmpty())
            return found.first();
        // Sleeping blocks the calling thread, so its event loop does not run between polls.
        QThread::msleep(100);
    }
    return std::nullopt;
}
