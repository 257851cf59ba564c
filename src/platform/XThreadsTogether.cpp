/*
 * Pins the calling thread and the thread Qt's xcb platform reads X events on to the one CPU the
 * caller is running on. On destruction, every thread whose mask still equals that single CPU gets
 * the saved mask back. Threads are found by listing /proc/self/task and matched by the name in
 * each one's comm file. The reader is looked up once and remembered for the process.
 */
#include "platform/XThreadsTogether.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdlib>
#include <dirent.h>
#include <functional>
#include <memory>

namespace {

void forEachThread(const std::function<void(pid_t)> &act)
{
    const std::unique_ptr<DIR, int (*)(DIR *)> tasks(opendir("/proc/self/task"), closedir);
    if (!tasks)
        return;
    while (const dirent *entry = readdir(tasks.get())) {
        if (entry->d_name[0] != '.')
            act(static_cast<pid_t>(std::atoi(entry->d_name)));
    }
}

bool threadNamed(pid_t thread, const char *name)
{
    QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(thread));
    return comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name;
}

// Qt's xcb platform reads X on a thread of this name for the program's whole run.
pid_t xReaderThread()
{
    static const pid_t reader = [] {
        pid_t found = 0;
        forEachThread([&found](pid_t thread) {
            if (!found && threadNamed(thread, "QXcbEventQueue"))
                found = thread;
        });
        return found;
    }();
    return reader;
}

} // namespace

XThreadsTogether::XThreadsTogether()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const pid_t reader = xReaderThread();
    const int cpu = sched_getcpu();
    if (reader == 0 || cpu < 0 || sched_getaffinity(0, sizeof m_before, &m_before) != 0)
        return;
    if (CPU_COUNT(&m_before) < 2 || !CPU_ISSET(cpu, &m_before))
        return;
    CPU_ZERO(&m_together);
    CPU_SET(cpu, &m_together);
    // The reader is moved only after the calling thread's own move succeeded, since the destructor
    // undoes nothing unless m_active is set.
    m_active = sched_setaffinity(0, sizeof m_together, &m_together) == 0;
    if (m_active)
        sched_setaffinity(reader, sizeof m_together, &m_together);
}

XThreadsTogether::~XThreadsTogether()
{
    if (!m_active)
        return;
    forEachThread([this](pid_t thread) {
        cpu_set_t now;
        if (sched_getaffinity(thread, sizeof now, &now) == 0 && CPU_EQUAL(&now, &m_together))
            sched_setaffinity(thread, sizeof m_before, &m_before);
    });
}
