#pragma once

#include <QString>

namespace SingleInstance {

// True when another copy of the program already holds the per-user instance
// lock named `name`. Otherwise takes the lock for the life of the process;
// the system releases it when the process ends, however it ends.
// When the lock cannot be made at all, the program runs unguarded.
bool IsAlreadyRunning(const QString &name = QStringLiteral("Tavrena Pro"));

// The lock file used for `name`: in the user's runtime folder, else in the temporary folder.
QString lockPath(const QString &name);

} // namespace SingleInstance
