#pragma once

#include <QString>

#include <optional>

// Makes Tavrena the user's program for WML pages on a freedesktop desktop, or
// stops it: our icon in the user's hicolor theme, our desktop file in the
// user's applications folder, and our name first in the default list of
// "mimeapps.list". Another program's entries are never removed or changed.
namespace DesktopAssociation {

// Writes every entry for `executable`; the name of the entry that could not be
// written, the later ones skipped, or nothing when all went well.
std::optional<QString> enable(const QString &executable);
// Removes our entries; a failed removal is silent.
void disable();

// Where the entries go, from the XDG folders of the environment.
QString desktopFilePath();
QString iconPath();
QString mimeAppsPath();

} // namespace DesktopAssociation
