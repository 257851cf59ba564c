/*
 * Compares the canonical program folder with each canonical system folder, then checks that it is
 * writable; a path that cannot be resolved gives an empty name and so false.
 */
#include "platform/core/ProgramFolder.h"

#include <QFileInfo>
#include <QStringList>

namespace ProgramFolder {

bool keepsOwnFiles(const QString &programDir)
{
    const QString dir = QFileInfo(programDir).canonicalFilePath();
    const QStringList installed = {QStringLiteral(TAVRENA_INSTALL_BINDIR), QStringLiteral("/usr/bin"),
                                   QStringLiteral("/usr/local/bin")};
    for (const QString &system : installed) {
        if (dir == QFileInfo(system).canonicalFilePath())
            return false;
    }
    return !dir.isEmpty() && QFileInfo(dir).isWritable();
}

} // namespace ProgramFolder
