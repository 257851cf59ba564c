#include "app/SingleInstance.h"

#include "text/core/PrivateFile.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace SingleInstance {

QString lockPath(const QString &name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath() + QStringLiteral("/tavrena-%1").arg(getuid());
    // The user's alone (0700), as the runtime folder is: the handover socket lives there too.
    PrivateFile::makeOwnerFolder(folder, nullptr);
    return folder + QLatin1Char('/') + name + QStringLiteral(".lock");
}

bool IsAlreadyRunning(const QString &name)
{
    const QByteArray path = QFile::encodeName(lockPath(name));
    // Kept open until the process ends; the kernel drops the lock with it.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return false;
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

} // namespace SingleInstance
