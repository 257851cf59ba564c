#include "text/core/SafeSave.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeSave {

namespace {

// A failed step: the error number that explains it.
struct Failure {
    int error;
    QString reason() const { return error ? systemReason(error) : QStringLiteral("Not a regular file"); }
};

// Owns a file descriptor.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Closes, reporting the error a delayed write may only show now.
    void close()
    {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0)
            throw Failure{errno};
    }

private:
    int m_fd;
};

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

void check(bool ok)
{
    if (!ok)
        throw Failure{errno};
}

bool writeAll(int fd, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t done = ::write(fd, bytes.data(), bytes.size());
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        bytes = bytes.sliced(done);
    }
    return true;
}

// Writes the produced contents to `fd`; the byte count.
qint64 produceInto(int fd, const Producer &produce)
{
    qint64 total = 0;
    int error = 0;
    errno = 0;
    const bool done = produce([&](QByteArrayView piece) {
        if (writeAll(fd, piece)) {
            total += piece.size();
            return true;
        }
        error = errno;
        return false;
    });
    if (!done)
        throw Failure{error ? error : errno ? errno : EIO};
    return total;
}

// The file a path finally names, after symbolic links; the path itself when it does not exist.
QString resolve(const QString &path)
{
    QString target = QFileInfo(path).absoluteFilePath();
    for (int depth = 0; depth < 40 && QFileInfo(target).isSymLink(); ++depth)
        target = QFileInfo(target).symLinkTarget();
    return target;
}

QString uniqueBeside(const QString &target, const QString &folder)
{
    const QString name = QFileInfo(target).fileName();
    return folder + QLatin1String("/.") + name + QLatin1Char('.')
        + QString::number(QRandomGenerator::global()->generate64(), 36) + QLatin1String(".tmp");
}

// Removes a temporary file when it goes out of scope, unless released.
class Temporary
{
public:
    explicit Temporary(QString path) : m_path(std::move(path)) {}
    ~Temporary()
    {
        if (!m_path.isEmpty())
            ::unlink(native(m_path).constData());
    }
    Temporary(const Temporary &) = delete;
    Temporary &operator=(const Temporary &) = delete;
    const QString &path() const { return m_path; }
    void release() { m_path.clear(); }

private:
    QString m_path;
};

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// New bytes in a temporary file beside the target, renamed over it.
void replaceByRename(const QString &target, const struct stat *old, const Producer &produce)
{
    Temporary temporary(uniqueBeside(target, QFileInfo(target).absolutePath()));
    Descriptor file(::open(native(temporary.path()).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    check(file.get() >= 0);
    produceInto(file.get(), produce);
    check(::fsync(file.get()) == 0);
    check(::fchmod(file.get(), old ? old->st_mode & 07777 : newFileMode()) == 0);
    if (old && ::fchown(file.get(), old->st_uid, old->st_gid) != 0) {
        // Giving a file to another owner takes privilege; the group may still be ours to keep.
        if (::fchown(file.get(), static_cast<uid_t>(-1), old->st_gid) != 0) {}
        // The mode was set before; a changed owner may have cleared set-id bits, so set it again.
        ::fchmod(file.get(), old->st_mode & 07777);
    }
    file.close();
    check(::rename(native(temporary.path()).constData(), native(target).constData()) == 0);
    temporary.release();
}

// Copies every byte from one descriptor to another from the start; the count.
qint64 copyAll(int from, int to)
{
    check(::lseek(from, 0, SEEK_SET) == 0 && ::lseek(to, 0, SEEK_SET) == 0);
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        check(got >= 0);
        if (got == 0)
            return total;
        check(writeAll(to, QByteArrayView(buffer.constData(), got)));
        total += got;
    }
}

// The old bytes copied aside, the new ones written into the file itself;
// on failure the copy goes back.
void replaceInPlace(const QString &target, const Producer &produce)
{
    Descriptor file(::open(native(target).constData(), O_RDWR | O_CLOEXEC));
    check(file.get() >= 0);
    const QString folder = QFileInfo(target).absolutePath();
    const bool besideTarget = ::access(native(folder).constData(), W_OK) == 0;
    Temporary copyPath(uniqueBeside(target, besideTarget ? folder : QDir::tempPath()));
    Descriptor copy(::open(native(copyPath.path()).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    check(copy.get() >= 0);
    const qint64 oldSize = copyAll(file.get(), copy.get());
    check(::fsync(copy.get()) == 0);
    try {
        check(::lseek(file.get(), 0, SEEK_SET) == 0);
        const qint64 newSize = produceInto(file.get(), produce);
        check(::ftruncate(file.get(), newSize) == 0);
        check(::fsync(file.get()) == 0);
    } catch (const Failure &) {
        copyAll(copy.get(), file.get());
        ::ftruncate(file.get(), oldSize);
        ::fsync(file.get());
        throw;
    }
    file.close();
}

} // namespace

bool write(const QString &path, const Producer &produce, QString *error, FileIdentity *identity)
{
    const QString target = resolve(path);
    const QByteArray nativeTarget = native(target);
    try {
        struct stat old {};
        if (::stat(nativeTarget.constData(), &old) != 0) {
            check(errno == ENOENT);
            replaceByRename(target, nullptr, produce);
        } else if (S_ISDIR(old.st_mode)) {
            throw Failure{EISDIR};
        } else if (!S_ISREG(old.st_mode)) {
            throw Failure{0};
        } else {
            const bool folderWritable = ::access(native(QFileInfo(target).absolutePath()).constData(), W_OK) == 0;
            const bool fileWritable = ::access(nativeTarget.constData(), W_OK) == 0;
            if (old.st_nlink > 1 || (!folderWritable && fileWritable))
                replaceInPlace(target, produce);
            else
                replaceByRename(target, &old, produce);
        }
    } catch (const Failure &failure) {
        if (error)
            *error = failure.reason();
        return false;
    }
    if (identity)
        *identity = FileIdentity::of(target);
    return true;
}

} // namespace SafeSave
