#include "tools/ProductLinks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ProductLinks {

namespace {

// The README's heading on supporting the project, as an anchor.
constexpr char supportSection[] = "supporting-the-project";

// Beside an installed program (share/doc of its own prefix), else where the
// build installs documentation.
QString readmePath()
{
    const QStringList candidates = {
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../share/doc/tavrena/README.md")),
        QStringLiteral(TAVRENA_INSTALL_DOCDIR "/README.md"),
    };
    for (const QString &candidate : candidates) {
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    }
    return candidates.last();
}

} // namespace

QUrl address(Target target)
{
    if (target == Target::Mail)
        return QUrl(QStringLiteral("mailto:?subject=Tavrena%200.6%20Pro"));
    QUrl readme = QUrl::fromLocalFile(readmePath());
    if (target == Target::Support)
        readme.setFragment(QString::fromLatin1(supportSection));
    return readme;
}

} // namespace ProductLinks
