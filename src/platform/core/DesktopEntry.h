#pragma once

#include <QString>

// The desktop file that makes Tavrena the program that opens WML pages.
namespace DesktopEntry {

inline const QString fileName = QStringLiteral("tavrena.desktop");
inline const QString iconName = QStringLiteral("tavrena");
inline const QString mimeType = QStringLiteral("text/vnd.wap.wml");

// One Exec argument quoted by the Desktop Entry rules, so that any path
// (spaces, quotes, "$", "%", backslashes) reaches the program unchanged.
QString quoteExecArgument(const QString &argument);
// Whether a desktop file can start this executable: not a path holding both
// "%" and "=" (see execCommand).
bool canStart(const QString &executable);
// The Exec key's command before the file's field code. GLib looks the
// program up by the word as written, before it turns "%%" into "%", so a
// path with "%" would never be found and the whole entry is dropped: such a
// path is started through env(1), which GLib finds, and which gets the path
// with "%" restored. (env would take a word with "=" for a variable.)
QString execCommand(const QString &executable);
// The text of the desktop file starting this executable with the chosen file.
QString text(const QString &executable);

} // namespace DesktopEntry
