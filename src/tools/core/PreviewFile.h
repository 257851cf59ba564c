#pragma once

#include "text/core/TextEncoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QUrl>

// The preview page "view.html": a style block, then the document's text as
// stored (its encoding, CR LF between lines, no break after the last line).
namespace PreviewFile {

inline const QString fileName = QStringLiteral("view.html");

QByteArray styleBlock();

// The folders the page may go to, in order: "tavrena" in the user's cache
// folder, after the executable's own folder for a portable copy (the same
// rule as the settings: never a system program folder, even for root).
QStringList folders(const QString &executableFolder, const QString &cacheHome);

struct Written {
    bool ok = false;
    QString path;   // the file written, or the last one tried
    QString error;  // the system's reason for the last failure
};

// Writes the page into the first folder where that succeeds; a file that
// cannot be replaced is left as it was.
Written write(const QStringList &folders, QByteArrayView editorText, TextEncoding encoding);

// The page's bytes as text, read in the document's encoding.
QString decode(QByteArrayView bytes, TextEncoding encoding);

// The page as a rich-text view takes it: such a view applies body rules only
// to an explicit body, so what follows the leading style element goes into one.
QString forRichText(const QString &page);

// The file a resource of the page (a picture, a style sheet) may be read
// from: a local file inside the page's own folder, links resolved; empty
// for anything else (another folder, the network, other schemes).
QString resourceFile(const QString &pageFolder, const QUrl &name);

// Whether a link leads to a place inside the page itself ("#card").
bool isInsidePage(const QUrl &link);

} // namespace PreviewFile
