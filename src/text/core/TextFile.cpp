/*
 * Reads a file in two passes over one descriptor. The first pass scans for encoding, line break
 * and editor size. The second decodes, hands the text to the caller, then checks that the byte
 * count and identity still match the first pass. Writing wraps the encoder in a SafeSave producer,
 * optionally preceded by a prefix. Every read goes through a replaceable call and is retried when
 * interrupted.
 */
#include "text/core/TextFile.h"

#include "text/core/FileNames.h"
#include "text/core/FileScan.h"
#include "text/core/SafeSave.h"
#include "text/core/TextDecoder.h"
#include "text/core/TextEncoder.h"

#include <QByteArray>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TextFile {

namespace {

constexpr qint64 pieceSize = 1 << 20;

// Held in a function-local static, so a call set through setReadCall serves every later read;
// empty means ::read.
ReadCall &readCall()
{
    static ReadCall call;
    return call;
}

qint64 readSome(int fd, char *buffer, qint64 size)
{
    for (;;) {
        const qint64 got = readCall() ? readCall()(fd, buffer, size) : ::read(fd, buffer, size);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

// Owns a file descriptor.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Calls `use` for each piece of the file from its start; the count of bytes
// read, or -1 on a read error (errno tells why).
template<typename Use>
qint64 readPieces(int fd, QByteArray &piece, Use &&use)
{
    // Each pass rewinds, so the second pass re-reads from the start.
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return -1;
    qint64 total = 0;
    piece.resize(pieceSize);
    for (;;) {
        const qint64 got = readSome(fd, piece.data(), pieceSize);
        // A return of 0 is the end of the file and yields the total; a negative return gives -1
        // with errno from the read.
        if (got <= 0)
            return got < 0 ? -1 : total;
        total += got;
        if (!use(QByteArrayView(piece.constData(), got)))
            return -1;
    }
}

// Opens a file for reading only when it is a regular file, without waiting
// on a pipe; the reason in `error` otherwise.
int openRegular(const QString &path, FileIdentity &identity, QString &error)
{
    // O_NONBLOCK keeps a FIFO from blocking the open while it waits for a writer. The flag is
    // cleared once the file is known to be regular.
    const int fd = ::open(FileNames::toNative(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = systemReason(errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // When fstat fails, the zeroed info is not a directory, so the message is "Not a regular
        // file".
        error = S_ISDIR(info.st_mode) ? systemReason(EISDIR) : QStringLiteral("Not a regular file");
        ::close(fd);
        return -1;
    }
    // Refuses early on the byte count. The editor size is checked again after the scan, because
    // the text can outgrow the file: a lone LF becomes CR LF, and a Windows-1251 byte may take up
    // to three bytes.
    if (info.st_size > maxEditorSize) {
        error = systemReason(EFBIG);
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    identity = FileIdentity::ofDescriptor(fd);
    return fd;
}

} // namespace

void setReadCall(ReadCall call)
{
    readCall() = std::move(call);
}

ReadResult read(const QString &path, const std::function<void(qsizetype)> &begin, const Append &append,
                std::optional<TextEncoding> encoding)
{
    ReadResult result;
    const Descriptor file(openRegular(path, result.identity, result.error));
    if (file.get() < 0)
        return result;

    QByteArray piece;
    FileScan scan;
    const qint64 scanned = readPieces(file.get(), piece, [&](QByteArrayView bytes) {
        scan.feed(bytes);
        return true;
    });
    if (scanned < 0) {
        result.error = systemReason(errno);
        return result;
    }
    if (scan.editorSize() > maxEditorSize) {
        result.error = systemReason(EFBIG);
        return result;
    }
    // A given encoding overrides the detected one, but the line break is always the detected one.
    result.encoding = encoding.value_or(scan.encoding());
    result.lineBreak = scan.lineBreak();

    TextDecoder decoder(result.encoding);
    begin(scan.editorSize());
    bool held = true;
    const qint64 decoded = readPieces(file.get(), piece, [&](QByteArrayView bytes) {
        // A false return from append stops the pass; it is reported as ENOMEM rather than errno.
        return held = append(decoder.feed(bytes));
    });
    if (decoded < 0 || !held || !append(decoder.finish())) {
        result.error = systemReason(held ? errno : ENOMEM);
        return result;
    }
    // Another program wrote the file between the passes: what was detected may not hold.
    if (decoded != scanned || !(FileIdentity::ofDescriptor(file.get()) == result.identity)) {
        result.error = QStringLiteral("The file changed while it was read");
        return result;
    }
    result.fileBytes = decoder.fileBytes();
    result.ok = true;
    return result;
}

bool write(const QString &path, QByteArrayView text, TextEncoding encoding, LineBreak lineBreak,
           const ByteRanges &fileBytes, QString *error, FileIdentity *identity, int *errorNumber)
{
    return write(path, {}, text, encoding, lineBreak, fileBytes, error, identity, errorNumber);
}

bool write(const QString &path, QByteArrayView prefix, QByteArrayView text, TextEncoding encoding, LineBreak lineBreak,
           const ByteRanges &fileBytes, QString *error, FileIdentity *identity, int *errorNumber)
{
    return SafeSave::write(
        path,
        [&](const SafeSave::Sink &sink) {
            // && skips encoding once the prefix could not be written; an empty prefix is not sent.
            return (prefix.isEmpty() || sink(prefix)) && TextEncoder::encode(text, encoding, lineBreak, fileBytes, sink);
        },
        error, identity, errorNumber);
}

} // namespace TextFile
