#pragma once

#include <QProcess>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// Starts the real tavrena binary in the current X display, with its own
// runtime folder (where the single-instance lock lives) and home.
class ProgramRunner
{
public:
    explicit ProgramRunner(const QString &runtimeDir = {});
    ~ProgramRunner();

    QProcess &start(const QStringList &arguments);
    // Starts another copy of the program from now on (a portable copy elsewhere).
    void setProgram(const QString &path) { m_program = path; }
    QString runtimeDir() const { return m_runtimeDir; }

    // X window ids whose title is exactly `title`, visible ones only.
    static QStringList windowsNamed(const QString &title);
    // Visible X windows of a process.
    static QStringList windowsOf(qint64 pid);
    static QSize windowSize(const QString &id);
    // Polls until `title` has a visible window, up to `timeoutMs`; its id.
    static std::optional<QString> waitForWindow(const QString &title, int timeoutMs = 40000);
    // Runs a helper command and returns its standard output.
    static QString run(const QString &program, const QStringList &arguments, int timeoutMs = 10000);

private:
    QTemporaryDir m_home;
    QString m_runtimeDir;
    QString m_program = QStringLiteral(TAVRENA_BINARY);
    std::vector<std::unique_ptr<QProcess>> m_processes;
};
