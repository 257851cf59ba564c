/*
 * ensure adds every XDG data folder's icons directory to the search path. It switches to breeze
 * when the theme is unnamed, plain hicolor, or lacks document-new. icon then resolves names
 * against that setup, so ensure comes first.
 */
#include "platform/IconTheme.h"

#include <QIcon>
#include <QStandardPaths>

void IconTheme::ensure()
{
    // Minimal platform themes (offscreen, bare X servers) look only in resources.
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString &data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString icons = data + QStringLiteral("/icons");
        if (!paths.contains(icons))
            paths << icons;
    }
    QIcon::setThemeSearchPaths(paths);

    const QString current = QIcon::themeName();
    if (current.isEmpty() || current == QLatin1String("hicolor") || !QIcon::hasThemeIcon(QStringLiteral("document-new")))
        QIcon::setThemeName(QStringLiteral("breeze"));
    // A theme that is kept still falls back to breeze for icons it lacks.
    QIcon::setFallbackThemeName(QStringLiteral("breeze"));
}

QIcon IconTheme::icon(const char *name)
{
    const QString text = QString::fromLatin1(name);
    return text.startsWith(QLatin1Char(':')) ? QIcon(text) : QIcon::fromTheme(text);
}
