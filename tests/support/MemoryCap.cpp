/*
 * Runs test code under a limit on address space, using POSIX resource limits. run measures the
 * current VmSize, forks, and in the child lowers the soft RLIMIT_AS to that size plus the
 * allowance and also caps CPU time. The child then sends the body's bytes back through a pipe; the
 * parent reads to end of file and treats any exit other than a clean zero as a dead child.
 */
#include "MemoryCap.h"

#include <QFile>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace MemoryCap {

namespace {

// The process's address space now, from /proc.
qint64 addressSpace()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

// The soft limit only: a test may set it again, higher or lower.
bool capAt(rlim_t bytes)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0)
        return false;
    // With an unlimited hard limit the soft limit becomes exactly bytes; otherwise it is held at
    // or below the hard limit.
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? bytes : std::min(bytes, limit.rlim_max);
    return setrlimit(RLIMIT_AS, &limit) == 0;
}

} // namespace

std::optional<QByteArray> run(qint64 bytes, int cpuSeconds, const std::function<QByteArray()> &body)
{
    int channel[2];
    if (pipe(channel) != 0)
        return std::nullopt;
    const qint64 cap = addressSpace() + bytes;
    // Flushing stdio before fork keeps buffered output from being written twice, once by each
    // process.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        close(channel[0]);
        const rlimit cpu{rlim_t(cpuSeconds), rlim_t(cpuSeconds)};
        // Exit codes tell failures apart: 2 when a limit could not be set, 3 when the body threw,
        // 4 when the pipe write failed.
        if (!capAt(rlim_t(cap)) || setrlimit(RLIMIT_CPU, &cpu) != 0)
            _exit(2);
        QByteArray answer;
        try {
            answer = body();
        } catch (...) {
            _exit(3);
        }
        for (qsizetype done = 0; done < answer.size();) {
            const ssize_t written = write(channel[1], answer.constData() + done, std::size_t(answer.size() - done));
            if (written <= 0)
                _exit(4);
            done += written;
        }
        _exit(0);
    }
    // The parent must close its write end, or read would never see end of file while a writer
    // stays open.
    close(channel[1]);
    QByteArray answer;
    char buffer[4096];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, got);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal, such as SIGXCPU at the CPU limit, is reported with that signal's
    // number.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        qWarning("the capped child died: %s %d", WIFEXITED(status) ? "exit" : "signal",
                 WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
        return std::nullopt;
    }
    return answer;
}

bool capThisProcess(qint64 bytes) { return capAt(rlim_t(addressSpace() + bytes)); }

std::function<void()> childCap(qint64 bytes)
{
    // Unlike capThisProcess, the cap is an absolute size, not added to a measured one.
    return [bytes] { capAt(rlim_t(bytes)); };
}

} // namespace MemoryCap
