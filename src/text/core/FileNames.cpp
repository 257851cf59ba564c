/*
 * Converts file names between the system's bytes and QString. Each byte that does not start a
 * strict UTF-8 character becomes U+DC00 plus that byte, and turns back into the byte on the return
 * trip. fromNative and toNative copy the plain runs in bulk and stop only at such bytes;
 * escapedByteAt is the step that toNative and shown share for finding them.
 */
#include "text/core/FileNames.h"

#include "text/core/Encoding.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

namespace FileNames {

namespace {

constexpr char16_t firstEscape = 0xDC80;
constexpr char16_t lastEscape = 0xDCFF;

} // namespace

QString fromNative(QByteArrayView bytes)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype size = bytes.size();
    QString name;
    name.reserve(size);
    qsizetype run = 0;  // start of the well-formed bytes not yet decoded
    qsizetype at = 0;
    while (at < size) {
        const int length = Encoding::strictSequenceLength(data + at, size - at);
        if (length > 0) {
            at += length;
            continue;
        }
        name += QString::fromUtf8(bytes.sliced(run, at - run));
        // Only bytes 0x80..0xFF reach here, since strictSequenceLength accepts every byte below
        // 0x80: 0xE9 becomes U+DCE9. A character cut short at the end (-1) is escaped byte by
        // byte.
        name += QChar(char16_t(0xDC00 + data[at]));
        run = ++at;
    }
    name += QString::fromUtf8(bytes.sliced(run, at - run));
    return name;
}

int escapedByteAt(QStringView name, qsizetype &at)
{
    const QChar c = name[at++];
    if (c.isHighSurrogate() && at < name.size() && name[at].isLowSurrogate()) {
        ++at;
        return -1;
    }
    return c.unicode() >= firstEscape && c.unicode() <= lastEscape ? c.unicode() - 0xDC00 : -1;
}

QByteArray toNative(QStringView name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype run = 0;
    for (qsizetype at = 0; at < name.size();) {
        const qsizetype start = at;
        const int byte = escapedByteAt(name, at);
        if (byte < 0)
            continue;
        bytes += name.sliced(run, start - run).toUtf8();
        bytes += char(byte);
        run = at;
    }
    bytes += name.sliced(run).toUtf8();
    return bytes;
}

QString shown(QStringView name)
{
    QString text = name.toString();
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype start = at;
        if (escapedByteAt(text, at) >= 0)
            text[start] = QChar::ReplacementCharacter;
    }
    return text;
}

QString shownName(const QString &path)
{
    return shown(QFileInfo(path).fileName());
}

QString absolute(const QString &path)
{
    if (path.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(path);
    QByteArray folder(4096, Qt::Uninitialized);
    // Doubles the 4096-byte buffer while getcwd reports ERANGE; any other error falls back to Qt's
    // working folder.
    while (!::getcwd(folder.data(), size_t(folder.size()))) {
        if (errno != ERANGE)
            return QDir::cleanPath(QDir::currentPath() + QLatin1Char('/') + path);
        folder.resize(folder.size() * 2);
    }
    // getcwd ends the folder with a NUL, and the view built from constData stops there.
    return QDir::cleanPath(fromNative(folder.constData()) + QLatin1Char('/') + path);
}

} // namespace FileNames
