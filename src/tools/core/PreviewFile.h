#pragma once

#include "text/core/TextEncoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The preview page "view.html": a style block, then the document's text as
// stored (its encoding, CR LF between lines, no break after the last line).
namespace PreviewFile {

inline const QString fileName = QStringLiteral("view.html");

QByteArray styleBlock();

// The folders the page may go to, in order: the executable's own folder and,
// for an installed program whose folder is read-only, "tavrena" in the
// user's cache folder.
QStringList folders(const QString &executableFolder, const QString &cacheHome);

struct Written {
    bool ok = false;
    QString path;   // the file written, or the last one tried
    QString error;  // the system's reason for the last failure
};

// Writes the page into the first folder where that succeeds; a file that
// cannot be replaced is left as it was.
Written write(const QStringList &folders, QByteArrayView editorText, TextEncoding encoding);

// The name of the page's character set, for the view.
QByteArray charset(TextEncoding encoding);

} // namespace PreviewFile
