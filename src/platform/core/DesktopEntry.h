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
// The text of the desktop file starting this executable with the chosen file.
QString text(const QString &executable);

} // namespace DesktopEntry
