/*
 * Writes and reads the program's own files with system calls. write streams a producer's pieces
 * into a new temporary file beside the target, syncs and closes it, then renames it over the
 * target; on any failure it unlinks the temporary file. read checks the opened file's type and
 * size before reading within a bound. makeOwnerFolder creates a folder tree and tightens the last
 * folder. Failures come back as text in an optional error string.
 */
#include "text/core/PrivateFile.h"

#include "text/core/FileIdentity.h"
#include "text/core/FileNames.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFile {

namespace {

QByteArray native(const QString &path)
{
    return FileNames::toNative(path);
}

// Closes a descriptor at the end of its scope.
struct Closer {
    int fd;
    ~Closer()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

bool write(const QString &path, const SafeSave::Producer &produce, Access access, QString *error)
{
    const QByteArray target = native(QFileInfo(path).absoluteFilePath());
    const QByteArray temporary = SafeSave::temporaryBeside(target);
    // O_EXCL with O_NOFOLLOW only ever creates a new file and never opens whatever already has
    // that name; the mode is still reduced by the umask.
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          access == Access::Owner ? 0600 : 0666);
    if (fd < 0)
        return fail(error, systemReason(errno));
    bool written;
    int reason = 0;
    {
        Closer closer{fd};
        errno = 0;
        // The sink records errno at the failing write, since later calls may change it. errno is
        // cleared first, so a producer that gives up on its own leaves EIO.
        written = produce([&](QByteArrayView piece) { return SafeSave::writeAll(fd, piece) || (reason = errno, false); })
            && ::fsync(fd) == 0;
        if (!written && !reason)
            reason = errno ? errno : EIO;
        // Disarms the closer and closes by hand, because close can report a delayed write error;
        // that error counts only if everything before it succeeded.
        closer.fd = -1;
        if (::close(fd) != 0 && written) {
            written = false;
            reason = errno;
        }
    }
    // The rename replaces whatever stands at the target name in one step.
    if (written && ::rename(temporary.constData(), target.constData()) != 0) {
        written = false;
        reason = errno;
    }
    if (!written) {
        ::unlink(temporary.constData());
        return fail(error, systemReason(reason));
    }
    return true;
}

bool write(const QString &path, QByteArrayView bytes, Access access, QString *error)
{
    return write(path, [bytes](const SafeSave::Sink &sink) { return sink(bytes); }, access, error);
}

std::optional<QByteArray> read(const QString &path, qint64 limit, QString *error)
{
    // Not blocking: opening a pipe for reading would wait for a writer.
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        fail(error, systemReason(errno));
        return std::nullopt;
    }
    Closer closer{fd};
    struct stat status {};
    // fstat on the open descriptor checks the very file that will be read, not whatever the name
    // points to later.
    if (::fstat(fd, &status) != 0) {
        fail(error, systemReason(errno));
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        fail(error, S_ISDIR(status.st_mode) ? systemReason(EISDIR) : QStringLiteral("Not a regular file"));
        return std::nullopt;
    }
    if (status.st_size > limit) {
        fail(error, systemReason(EFBIG));
        return std::nullopt;
    }
    // One byte more than allowed tells a file that grew since.
    QByteArray bytes(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    qsizetype total = 0;
    for (;;) {
        const ssize_t got = ::read(fd, bytes.data() + total, bytes.size() - total);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            fail(error, systemReason(errno));
            return std::nullopt;
        }
        if (got == 0)
            break;
        total += got;
        // A full buffer means the file is longer than fstat said. Example with limit 150 and size
        // 100: the buffer of 101 fills and grows to 151, because doubling would pass the limit.
        // Filling that means more than 150 bytes, so the read fails with EFBIG.
        if (total == bytes.size()) {
            if (total > limit) {
                fail(error, systemReason(EFBIG));
                return std::nullopt;
            }
            bytes.resize(total * 2 > limit ? limit + 1 : total * 2);
        }
    }
    bytes.truncate(total);
    return bytes;
}

bool isRegular(const QString &path)
{
    struct stat status {};
    return ::stat(native(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

bool makeOwnerFolder(const QString &folder, QString *error)
{
    const QString absolute = QDir::cleanPath(QDir(folder).absolutePath());
    const QString parent = QFileInfo(absolute).absolutePath();
    if (!QDir().mkpath(parent))
        return fail(error, QStringLiteral("Cannot create folder \"%1\"").arg(parent));
    const QByteArray path = native(absolute);
    if (::mkdir(path.constData(), 0700) == 0)
        return true;
    if (errno != EEXIST)
        return fail(error, systemReason(errno));
    struct stat status {};
    // lstat, so that a link is not taken for the user's own folder.
    if (::lstat(path.constData(), &status) != 0)
        return fail(error, systemReason(errno));
    if (S_ISDIR(status.st_mode)) {
        // Only group or other bits trigger the change, and the call returns true whether or not
        // chmod succeeds.
        if (status.st_uid == ::geteuid() && (status.st_mode & 077))
            ::chmod(path.constData(), 0700);
        return true;
    }
    // A link to a folder is used as it is; its target's mode is not ours to change.
    if (::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode))
        return true;
    return fail(error, systemReason(ENOTDIR));
}

} // namespace PrivateFile
