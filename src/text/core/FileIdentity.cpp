/*
 * Builds identities from stat results for a path or an open descriptor, and turns error numbers
 * into the system's text.
 */
#include "text/core/FileIdentity.h"

#include "text/core/FileNames.h"

#include <cstring>
#include <sys/stat.h>

namespace {

FileIdentity fromStat(const struct stat &info)
{
    FileIdentity identity;
    identity.exists = true;
    identity.device = info.st_dev;
    identity.inode = info.st_ino;
    identity.size = info.st_size;
    // Seconds and nanoseconds are merged into one count: 2 s and 5 ns give 2000000005.
    identity.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return identity;
}

} // namespace

FileIdentity FileIdentity::of(const QString &path)
{
    struct stat info {};
    // Any stat failure, not only a missing file, gives the default identity with exists false.
    if (::stat(FileNames::toNative(path).constData(), &info) != 0)
        return {};
    return fromStat(info);
}

FileIdentity FileIdentity::ofDescriptor(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return {};
    return fromStat(info);
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}
