/*
 * Keeps recovery slots in a per-user state folder, where each slot name maps to three files side
 * by side: a ".wml" text, ".json" notes and a ".lock". Lock::claim creates the folder, then tries
 * the main slot and up to eight random slots, and holds an exclusive non-blocking flock for as
 * long as the Lock lives. write stores the text in UTF-8 first and the notes second, both through
 * PrivateFile with owner-only access. info reads the notes back, and slotsWithText lists the slots
 * found on disk with the main one first.
 */
#include "document/core/RecoveryFile.h"

#include "text/core/FileNames.h"
#include "text/core/PrivateFile.h"
#include "text/core/TextEncoder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace RecoveryFile {

namespace {

// Indexed by int(LineBreak): write turns a LineBreak into its name by index and info turns the
// index back, so this order must match the enum.
const QString lineBreakNames[] = {QStringLiteral("CRLF"), QStringLiteral("LF"), QStringLiteral("CR")};

QString pathOf(const QString &slot, const char *extension)
{
    return folder() + QLatin1Char('/') + slot + QLatin1String(extension);
}

QString lockPath(const QString &slot)
{
    return pathOf(slot, ".lock");
}

QString newSlot()
{
    // A random 64-bit number in base 36 gives up to 13 lowercase digits and letters, which matches
    // the pattern slotsWithText accepts.
    return mainSlot + QLatin1Char('-') + QString::number(QRandomGenerator::global()->generate64(), 36);
}

TextEncoding encodingNamed(const QJsonValue &label)
{
    // Any other label, including a missing or non-string value (toString gives an empty string),
    // reads as ANSI.
    return label.toString() == encodingLabel(TextEncoding::Utf8) ? TextEncoding::Utf8 : TextEncoding::Ansi;
}

} // namespace

QString folder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // Following the XDG base directory rule, a relative XDG_STATE_HOME is ignored like an unset
    // one.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/tavrena");
}

QString textPath(const QString &slot)
{
    return pathOf(slot, ".wml");
}

QString infoPath(const QString &slot)
{
    return pathOf(slot, ".json");
}

Lock::~Lock()
{
    // The lock file is removed while the flock is still held, before close releases it; it is kept
    // whenever the slot still has a text.
    if (m_slot != mainSlot && !QFileInfo::exists(textPath(m_slot)))
        QFile::remove(lockPath(m_slot));
    ::close(m_fd);
}

void Lock::removeFiles()
{
    // Only the data files go here; the destructor removes the lock file once the text is gone.
    QFile::remove(infoPath(m_slot));
    QFile::remove(textPath(m_slot));
}

std::unique_ptr<Lock> Lock::take(const QString &slot)
{
    // Not through a link: the lock is ours, in our own folder.
    const int fd = ::open(FileNames::toNative(lockPath(slot)).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    // Fails when the lock path is a symbolic link (O_NOFOLLOW) or cannot be created.
    if (fd < 0)
        return nullptr;
    // With LOCK_NB, a lock that another process holds fails at once instead of waiting; the
    // descriptor is closed so it does not leak.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<Lock>(new Lock(slot, fd));
}

std::unique_ptr<Lock> Lock::claim(QString *error)
{
    if (!PrivateFile::makeOwnerFolder(folder(), error))
        return nullptr;
    if (auto lock = take(mainSlot))
        return lock;
    // When every attempt fails, nullptr is returned and the reason is written only if the caller
    // passed an error string.
    for (int attempt = 0; attempt < 8; ++attempt)
        if (auto lock = take(newSlot()))
            return lock;
    if (error)
        *error = QStringLiteral("Cannot lock a file in \"%1\"").arg(folder());
    return nullptr;
}

bool write(const QString &slot, QByteArrayView text, const ByteRanges &fileBytes, const Info &info, QString *error,
           const GoOn &goOn)
{
    if (!PrivateFile::makeOwnerFolder(folder(), error))
        return false;
    // "stored" is always UTF-8, because the text below is encoded as UTF-8 whatever info.encoding
    // says.
    const QJsonObject json{{QStringLiteral("file"), info.documentPath},
                           {QStringLiteral("encoding"), encodingLabel(info.encoding)},
                           {QStringLiteral("stored"), encodingLabel(TextEncoding::Utf8)},
                           {QStringLiteral("lineBreak"), lineBreakNames[int(info.lineBreak)]}};
    // The text is written before the notes, and && skips the notes when the text write fails or is
    // stopped.
    return PrivateFile::write(
               textPath(slot),
               [&](const SafeSave::Sink &sink) {
                   return TextEncoder::encode(text, TextEncoding::Utf8, info.lineBreak, fileBytes,
                                              [&](QByteArrayView piece) { return (!goOn || goOn()) && sink(piece); });
               },
               PrivateFile::Access::Owner, error)
        && PrivateFile::write(infoPath(slot), QJsonDocument(json).toJson(), PrivateFile::Access::Owner, error);
}

bool hasText(const QString &slot)
{
    return PrivateFile::isRegular(textPath(slot));
}

Info info(const QString &slot)
{
    // stored is nullopt here, which tells the caller to detect the name, encoding and line breaks
    // itself.
    const Info unknown{{}, TextEncoding::Ansi, LineBreak::CrLf, std::nullopt};
    const std::optional<QByteArray> bytes = PrivateFile::read(infoPath(slot), infoLimit);
    if (!bytes)
        return unknown;
    const QJsonObject json = QJsonDocument::fromJson(*bytes).object();
    // Invalid JSON, or JSON that is not an object, yields an empty object and is treated as
    // unreadable.
    if (json.isEmpty())
        return unknown;
    Info info;
    info.documentPath = json.value(QStringLiteral("file")).toString();
    info.encoding = encodingNamed(json.value(QStringLiteral("encoding")));
    // Written before the text was kept in UTF-8: in the document's own encoding.
    const QJsonValue stored = json.value(QStringLiteral("stored"));
    info.stored = stored.isUndefined() ? info.encoding : encodingNamed(stored);
    const QString lineBreak = json.value(QStringLiteral("lineBreak")).toString();
    // A missing or unrecognised name keeps Info's default of CRLF.
    for (int i = 0; i < 3; ++i)
        if (lineBreak == lineBreakNames[i])
            info.lineBreak = LineBreak(i);
    return info;
}

std::optional<QString> moveAside(const QString &slot)
{
    const QString aside = newSlot();
    if (!QFile::rename(textPath(slot), textPath(aside)))
        return std::nullopt;
    // The notes move only when they exist, and a failed rename of them is not reported; info on
    // the new slot then says nothing is known.
    if (QFileInfo::exists(infoPath(slot)))
        QFile::rename(infoPath(slot), infoPath(aside));
    return aside;
}

QStringList slotsWithText()
{
    // Only the main slot and names made by newSlot match; the wildcard in entryInfoList filters
    // first, and isRegular then checks each file that passes.
    static const QRegularExpression name(QStringLiteral("^recovery(-[0-9a-z]+)?\\.wml$"));
    QFileInfoList texts;
    for (const QFileInfo &file : QDir(folder()).entryInfoList({QStringLiteral("recovery*.wml")}, QDir::Files | QDir::System))
        if (name.match(file.fileName()).hasMatch() && PrivateFile::isRegular(file.filePath()))
            texts.append(file);
    // Stable sort: the main slot comes first, then the oldest modification time; files with equal
    // times keep the order the folder listing gave.
    std::stable_sort(texts.begin(), texts.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const bool aMain = a.completeBaseName() == mainSlot;
        const bool bMain = b.completeBaseName() == mainSlot;
        if (aMain != bMain)
            return aMain;
        return a.lastModified() < b.lastModified();
    });
    QStringList found;
    for (const QFileInfo &file : texts)
        found.append(file.completeBaseName());
    return found;
}

} // namespace RecoveryFile
