#pragma once

#include <QString>

// Whether the program may keep its own files (settings, the preview page)
// beside its executable: a portable copy in a folder it can write, not an
// installed one in a system program folder.
namespace ProgramFolder {

// False for the configured install folder, /usr/bin, /usr/local/bin and a
// folder the program cannot write.
bool keepsOwnFiles(const QString &programDir);

} // namespace ProgramFolder
