#pragma once

#include "text/core/FileIdentity.h"

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include <sys/stat.h>

// Replaces a file's contents without losing the old ones or the file's identity.
//
// A symbolic link is followed to its target. Normally the new bytes go to a
// temporary file beside the target, which takes the old file's mode, owner
// and group (the owner only where the process may give it) and then replaces
// it in one rename. When that would break something - the file has more than
// one hard link, its folder cannot be written but the file can, or the rename
// would hand another user's file to this one - the old bytes are copied aside
// first and the new ones written into the file itself; if that fails, the
// copy is written back. Either way a failure leaves the old bytes. A file
// the user may not write is not replaced at all ("Permission denied").
// The temporary and the copy take names the folder can hold.
namespace SafeSave {

// Takes the next piece of the new contents; false when it could not be written.
using Sink = std::function<bool(QByteArrayView)>;
// Produces the whole contents into the sink; false when it stopped.
using Producer = std::function<bool(const Sink &)>;

// On failure `error` gets the system's reason and `errorNumber` its number
// (0 for "Not a regular file"); on success `identity`, when given, the file as written.
bool write(const QString &path, const Producer &produce, QString *error, FileIdentity *identity = nullptr,
           int *errorNumber = nullptr);

// Whether a write failed because the file, its folder or its disk is not
// the user's to write: another name may do.
bool deniedHere(int errorNumber);

// Writes all of `bytes` to a descriptor, going on after interruptions; false
// on an error (errno tells which).
bool writeAll(int fd, QByteArrayView bytes);

// A new hidden name beside `target` (the system's bytes of a path) for a
// file that stands in for it until renamed over it, within the folder's name limit.
QByteArray temporaryBeside(const QByteArray &target);

// Who saves: the user and the groups the system checks rights against.
struct Caller {
    uid_t uid = 0;
    std::vector<gid_t> groups;  // the effective group and the supplementary ones
    // The process itself.
    static Caller current();
};

// How a save treats an existing regular file.
enum class Way {
    Rename,   // a temporary file beside it, renamed over it
    InPlace,  // the old bytes copied aside, the new ones written into the file
    Refuse,   // the caller may not write the file
};

// The way for `caller`, from the owners and modes of the file and its folder.
// Root writes everything and gives the file back its owner; anyone else
// writes only what the mode lets them, and in place where the folder is
// read-only or a rename would change the file's owner or group.
Way wayFor(const Caller &caller, const struct stat &file, const struct stat &folder);

// Tests save as another user without giving up root; no value: the process itself.
void setCaller(std::optional<Caller> caller);

} // namespace SafeSave
