#include "text/core/SafeSave.h"

#include "text/core/FileNames.h"

#include <QByteArray>
#include <QDir>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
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

void check(bool ok)
{
    if (!ok)
        throw Failure{errno};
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

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash > 0 ? path.left(slash) : QByteArray("/");
}

// The file a path finally names, after symbolic links; the path itself when it does not exist.
QByteArray resolve(const QString &path)
{
    QByteArray target = FileNames::toNative(FileNames::absolute(path));
    for (int depth = 0; depth < 40; ++depth) {
        struct stat link {};
        if (::lstat(target.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
            break;
        QByteArray next(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(target.constData(), next.data(), size_t(next.size()));
        if (length <= 0)
            break;
        next.truncate(length);
        target = next.startsWith('/') ? next : folderOf(target) + '/' + next;
    }
    return target;
}

// The name cut in the middle to at most `room` bytes, not inside a UTF-8 character.
QByteArray shortened(const QByteArray &name, qsizetype room)
{
    if (name.size() <= room)
        return name;
    room = std::max<qsizetype>(room, 0);
    const auto continuation = [&](qsizetype at) { return (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80; };
    qsizetype head = room / 2;
    while (head > 0 && continuation(head))
        --head;
    qsizetype tail = name.size() - (room - room / 2);
    while (tail < name.size() && continuation(tail))
        ++tail;
    return name.left(head) + name.mid(tail);
}

// A new hidden name in `folder` for a file standing in for `target`, within the folder's name limit.
QByteArray uniqueBeside(const QByteArray &target, const QByteArray &folder)
{
    const QByteArray suffix = '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
    long limit = ::pathconf(folder.constData(), _PC_NAME_MAX);
    if (limit <= 0)
        limit = NAME_MAX;
    const QByteArray name = target.mid(target.lastIndexOf('/') + 1);
    return folder + "/." + shortened(name, qsizetype(limit) - 1 - suffix.size()) + suffix;
}

// Removes a temporary file when it goes out of scope, unless released.
class Temporary
{
public:
    explicit Temporary(QByteArray path) : m_path(std::move(path)) {}
    ~Temporary()
    {
        if (!m_path.isEmpty())
            ::unlink(m_path.constData());
    }
    Temporary(const Temporary &) = delete;
    Temporary &operator=(const Temporary &) = delete;
    const QByteArray &path() const { return m_path; }
    void release() { m_path.clear(); }

private:
    QByteArray m_path;
};

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// New bytes in a temporary file beside the target, renamed over it.
void replaceByRename(const QByteArray &target, const struct stat *old, const Producer &produce)
{
    Temporary temporary(uniqueBeside(target, folderOf(target)));
    Descriptor file(::open(temporary.path().constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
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
    check(::rename(temporary.path().constData(), target.constData()) == 0);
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
void replaceInPlace(const QByteArray &target, const Producer &produce)
{
    Descriptor file(::open(target.constData(), O_RDWR | O_CLOEXEC));
    check(file.get() >= 0);
    const QByteArray folder = folderOf(target);
    const bool besideTarget = ::access(folder.constData(), W_OK) == 0;
    Temporary copyPath(uniqueBeside(target, besideTarget ? folder : FileNames::toNative(QDir::tempPath())));
    Descriptor copy(::open(copyPath.path().constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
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
        // Best effort: the failure above is the one reported.
        [[maybe_unused]] const int truncated = ::ftruncate(file.get(), oldSize);
        ::fsync(file.get());
        throw;
    }
    file.close();
}

std::optional<Caller> &pretended()
{
    static std::optional<Caller> caller;
    return caller;
}

// The caller's rights to a file, as the three bits rwx of the class they fall in.
mode_t rights(const Caller &caller, const struct stat &file)
{
    if (caller.uid == 0)
        return 07;
    if (file.st_uid == caller.uid)
        return (file.st_mode >> 6) & 07;
    if (std::find(caller.groups.begin(), caller.groups.end(), file.st_gid) != caller.groups.end())
        return (file.st_mode >> 3) & 07;
    return file.st_mode & 07;
}

} // namespace

Caller Caller::current()
{
    Caller caller{::geteuid(), {::getegid()}};
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> more(static_cast<std::size_t>(count));
        if (::getgroups(count, more.data()) == count)
            caller.groups.insert(caller.groups.end(), more.begin(), more.end());
    }
    return caller;
}

Way wayFor(const Caller &caller, const struct stat &file, const struct stat &folder)
{
    constexpr mode_t mayWrite = 02, mayEnter = 01;
    if (!(rights(caller, file) & mayWrite))
        return Way::Refuse;
    if (file.st_nlink > 1 || (rights(caller, folder) & (mayWrite | mayEnter)) != (mayWrite | mayEnter))
        return Way::InPlace;
    // A renamed file belongs to whoever made it; only root can give it back.
    const bool ownGroup = std::find(caller.groups.begin(), caller.groups.end(), file.st_gid) != caller.groups.end();
    if (caller.uid != 0 && (file.st_uid != caller.uid || !ownGroup))
        return Way::InPlace;
    return Way::Rename;
}

bool deniedHere(int errorNumber)
{
    return errorNumber == EACCES || errorNumber == EPERM || errorNumber == EROFS;
}

void setCaller(std::optional<Caller> caller)
{
    pretended() = std::move(caller);
}

bool write(const QString &path, const Producer &produce, QString *error, FileIdentity *identity, int *errorNumber)
{
    const QByteArray target = resolve(path);
    try {
        struct stat old {};
        struct stat folder {};
        if (::stat(target.constData(), &old) != 0) {
            check(errno == ENOENT);
            replaceByRename(target, nullptr, produce);
        } else if (S_ISDIR(old.st_mode)) {
            throw Failure{EISDIR};
        } else if (!S_ISREG(old.st_mode)) {
            throw Failure{0};
        } else {
            check(::stat(folderOf(target).constData(), &folder) == 0);
            switch (wayFor(pretended().value_or(Caller::current()), old, folder)) {
            case Way::Refuse:
                throw Failure{EACCES};
            case Way::InPlace:
                replaceInPlace(target, produce);
                break;
            case Way::Rename:
                replaceByRename(target, &old, produce);
                break;
            }
        }
    } catch (const Failure &failure) {
        if (error)
            *error = failure.reason();
        if (errorNumber)
            *errorNumber = failure.error;
        return false;
    }
    if (identity)
        *identity = FileIdentity::of(FileNames::fromNative(target));
    return true;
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

QByteArray temporaryBeside(const QByteArray &target)
{
    return uniqueBeside(target, folderOf(target));
}

} // namespace SafeSave
