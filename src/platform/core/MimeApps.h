#pragma once

#include "platform/core/IniText.h"

#include <QString>

// The user's default programs in "mimeapps.list". Only our own desktop file's
// name is ever added or removed; another program's entries stay as they are.
namespace MimeApps {

// Puts the desktop file first in the type's default list, keeping the others after it.
void makeDefault(IniText &list, const QString &mimeType, const QString &desktopFile);
// Takes the desktop file out of the type's default list; removes the line once it is empty.
void removeDefault(IniText &list, const QString &mimeType, const QString &desktopFile);

} // namespace MimeApps
