#pragma once

#include "text/core/TextEncoding.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The text of a document with unsaved changes, kept where a crash cannot take
// it: in the user's state folder ($XDG_STATE_HOME/tavrena, by default
// ~/.local/state/tavrena), as "<slot>.wml" in UTF-8 (whatever the document's
// encoding, so no character is lost; bytes of the file that were not UTF-8
// stay as they were) with "<slot>.json" beside it naming the document's file,
// its encoding and line breaks. Both are replaced whole, never half-written,
// and never through a link placed there.
//
// A running program holds the lock "<slot>.lock" of its slot: "recovery" for
// the first copy, a slot of its own for any other, so that no copy offers or
// deletes the text another one is keeping. A slot whose lock nobody holds was
// left behind.
namespace RecoveryFile {

struct Info {
    QString documentPath;  // empty for a document that never had a file, or when not known
    TextEncoding encoding = TextEncoding::Ansi;
    LineBreak lineBreak = LineBreak::CrLf;
    // How the text file is stored; nothing when its notes were lost (then the
    // name, encoding and line breaks are not known either: detect them).
    std::optional<TextEncoding> stored = TextEncoding::Utf8;
};

// Limits of what is read back: the notes are small, the text as long as a document may be.
constexpr qint64 infoLimit = 1 << 20;

QString folder();
inline const QString mainSlot = QStringLiteral("recovery");
QString textPath(const QString &slot = mainSlot);
QString infoPath(const QString &slot = mainSlot);

// The lock of a slot, held while it lives.
class Lock
{
public:
    ~Lock();
    Lock(const Lock &) = delete;
    Lock &operator=(const Lock &) = delete;
    const QString &slot() const { return m_slot; }
    // Deletes the slot's files, and the lock file itself for any slot but the main one.
    void removeFiles();

    // The slot's lock when no one else holds it.
    static std::unique_ptr<Lock> take(const QString &slot);
    // The main slot's lock or, when another copy holds it, a new slot's.
    // Nothing when the folder cannot be made (the reason in `error`).
    static std::unique_ptr<Lock> claim(QString *error);

private:
    Lock(QString slot, int fd) : m_slot(std::move(slot)), m_fd(fd) {}
    QString m_slot;
    int m_fd;
};

// Asked before each piece of a write (from the writing thread); false stops it.
using GoOn = std::function<bool()>;
// Writes the editor text (see TextEncoder) into a slot; on failure `error`
// gets the system's reason. A write stopped by `goOn` leaves the slot as it was.
bool write(const QString &slot, QByteArrayView text, const ByteRanges &fileBytes, const Info &info, QString *error,
           const GoOn &goOn = {});
// Whether a slot holds a text.
bool hasText(const QString &slot);
// What the slot's notes say; when they cannot be read, an Info that says nothing is known.
Info info(const QString &slot);
// Moves a slot's files to a new slot of their own; its name, or nothing when they could not be moved.
std::optional<QString> moveAside(const QString &slot);
// The slots with a text, the main one first, then the oldest first.
QStringList slotsWithText();

} // namespace RecoveryFile
