/*
 * Edits the Default Applications section through IniText, reading a type's value as a
 * semicolon-separated list of desktop file names and writing it back with a trailing ';'.
 */
#include "platform/core/MimeApps.h"

#include <QStringList>

namespace MimeApps {

namespace {

constexpr QByteArrayView kSection = "Default Applications";

QStringList defaults(const IniText &list, const QByteArray &key)
{
    const QString value = QString::fromUtf8(list.value(kSection, key).value_or(QByteArray()));
    return value.split(u';', Qt::SkipEmptyParts);
}

void setDefaults(IniText &list, const QByteArray &key, const QStringList &ids)
{
    if (ids.isEmpty())
        list.removeKey(kSection, key);
    else
        list.setValue(kSection, key, (ids.join(u';') + u';').toUtf8());
}

} // namespace

void makeDefault(IniText &list, const QString &mimeType, const QString &desktopFile)
{
    const QByteArray key = mimeType.toUtf8();
    QStringList ids = defaults(list, key);
    // Removing before prepending leaves one copy in front: "a;ours;b;" becomes "ours;a;b;".
    ids.removeAll(desktopFile);
    ids.prepend(desktopFile);
    setDefaults(list, key, ids);
}

void removeDefault(IniText &list, const QString &mimeType, const QString &desktopFile)
{
    const QByteArray key = mimeType.toUtf8();
    QStringList ids = defaults(list, key);
    // The text is rewritten only when the name was present, so an absent entry changes nothing.
    if (ids.removeAll(desktopFile) > 0)
        setDefaults(list, key, ids);
}

} // namespace MimeApps
