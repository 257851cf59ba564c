#pragma once

#include "text/core/FileIdentity.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

// Replaces a file's contents without losing the old ones or the file's identity.
//
// A symbolic link is followed to its target. Normally the new bytes go to a
// temporary file beside the target, which takes the old file's mode, owner
// and group (the owner only where the process may give it) and then replaces
// it in one rename. When that would break something - the file has more than
// one hard link, or its folder cannot be written but the file can - the old
// bytes are copied aside first and the new ones written into the file
// itself; if that fails, the copy is written back. Either way a failure
// leaves the old bytes.
namespace SafeSave {

// Takes the next piece of the new contents; false when it could not be written.
using Sink = std::function<bool(QByteArrayView)>;
// Produces the whole contents into the sink; false when it stopped.
using Producer = std::function<bool(const Sink &)>;

// On failure `error` gets the system's reason; on success `identity`, when
// given, the file as written.
bool write(const QString &path, const Producer &produce, QString *error, FileIdentity *identity = nullptr);

} // namespace SafeSave
