/*
 * Installs and removes the program's desktop association. enable writes the icon, then the desktop
 * file, then puts our entry first in mimeapps.list; it stops at the first failure and names it.
 * disable undoes all three. Every write goes through writeFile, which replaces the whole file at
 * once, and the list is read into IniText, edited by MimeApps and written back.
 */
#include "platform/DesktopAssociation.h"

#include "platform/core/DesktopEntry.h"
#include "platform/core/IniText.h"
#include "platform/core/MimeApps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace DesktopAssociation {

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // Missing parent folders are made first; if mkpath fails, the open below fails instead.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // commit replaces the target only after the open and a full write both succeed, so a short
    // write leaves the old file whole.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

std::optional<IniText> readMimeApps()
{
    QFile file(mimeAppsPath());
    // A missing list is no error: an empty one is edited and written new.
    if (!file.exists())
        return IniText();
    // An existing list that cannot be read gives nullopt, so makeDefault never overwrites it with
    // a list holding only our entry.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return IniText(file.readAll());
}

bool writeIcon()
{
    QFile icon(QStringLiteral(":/icons/tavrena.svg"));
    return icon.open(QIODevice::ReadOnly) && writeFile(iconPath(), icon.readAll());
}

bool makeDefault()
{
    std::optional<IniText> list = readMimeApps();
    if (!list)
        return false;
    MimeApps::makeDefault(*list, DesktopEntry::mimeType, DesktopEntry::fileName);
    return writeFile(mimeAppsPath(), list->text());
}

} // namespace

QString desktopFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + u'/' + DesktopEntry::fileName;
}

QString iconPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/icons/hicolor/scalable/apps/") + DesktopEntry::iconName + QStringLiteral(".svg");
}

QString mimeAppsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/mimeapps.list");
}

std::optional<QString> enable(const QString &executable)
{
    if (!writeIcon())
        return QFileInfo(iconPath()).fileName();
    // An executable that canStart refuses is reported like a failed write, by the desktop file's
    // name.
    if (!DesktopEntry::canStart(executable) || !writeFile(desktopFilePath(), DesktopEntry::text(executable).toUtf8()))
        return DesktopEntry::fileName;
    if (!makeDefault())
        return DesktopEntry::mimeType;
    return std::nullopt;
}

void disable()
{
    if (std::optional<IniText> list = readMimeApps(); list && QFile::exists(mimeAppsPath())) {
        const QByteArray before = list->text();
        MimeApps::removeDefault(*list, DesktopEntry::mimeType, DesktopEntry::fileName);
        // The list is written back only when removeDefault changed it, so a list without our entry
        // is never rewritten.
        if (list->text() != before)
            writeFile(mimeAppsPath(), list->text());
    }
    QFile::remove(desktopFilePath());
    QFile::remove(iconPath());
}

} // namespace DesktopAssociation
