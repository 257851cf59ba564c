#include "tools/core/PreviewFile.h"

#include "platform/core/ProgramFolder.h"
#include "text/core/Encoding.h"
#include "text/core/PrivateFile.h"
#include "text/core/TextEncoder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace PreviewFile {

QByteArray styleBlock()
{
    return QByteArrayLiteral("<STYLE>\r\nBODY {\r\nFONT-SIZE: 8pt;\r\nFONT-FAMILY: Arial}\r\n</STYLE>\r\n");
}

QStringList folders(const QString &executableFolder, const QString &cacheHome)
{
    const QString cache = cacheHome + QStringLiteral("/tavrena");
    if (!ProgramFolder::keepsOwnFiles(executableFolder))
        return {cache};
    return {executableFolder, cache};
}

Written write(const QStringList &folders, QByteArrayView editorText, TextEncoding encoding)
{
    Written attempt;
    for (const QString &folder : folders) {
        attempt = {};
        attempt.path = QDir(folder).filePath(fileName);
        if (!QDir().mkpath(folder))
            attempt.error = QStringLiteral("Cannot create folder \"%1\".").arg(folder);
        else
            // A link or another file placed at the page's name is replaced, never written through.
            attempt.ok = PrivateFile::write(
                attempt.path,
                [&](const SafeSave::Sink &sink) {
                    return sink(styleBlock()) && TextEncoder::encode(editorText, encoding, LineBreak::CrLf, {}, sink);
                },
                PrivateFile::Access::Default, &attempt.error);
        if (attempt.ok)
            break;
    }
    return attempt;
}

QString decode(QByteArrayView bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return QString::fromUtf8(bytes);
    return QString::fromUtf8(Encoding::cp1251ToUtf8(bytes));
}

QString forRichText(const QString &page)
{
    static const QRegularExpression leadingStyle(QStringLiteral("^\\s*<style\\b.*?</style\\s*>"),
                                                 QRegularExpression::CaseInsensitiveOption |
                                                     QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch style = leadingStyle.match(page);
    const qsizetype bodyStart = style.hasMatch() ? style.capturedEnd() : 0;
    return page.left(bodyStart) + QStringLiteral("<body>") + page.mid(bodyStart) + QStringLiteral("</body>");
}

QString resourceFile(const QString &pageFolder, const QUrl &name)
{
    if (!name.scheme().isEmpty() && !name.isLocalFile())
        return {};
    if (name.isLocalFile() && !name.host().isEmpty())
        return {};
    const QString folder = QFileInfo(pageFolder).canonicalFilePath();
    const QString wanted = name.isLocalFile() ? name.toLocalFile() : name.path();
    const QString file = QFileInfo(QDir(pageFolder).absoluteFilePath(wanted)).canonicalFilePath();
    if (folder.isEmpty() || file.isEmpty() || !file.startsWith(folder + u'/') || !QFileInfo(file).isFile())
        return {};
    return file;
}

bool isInsidePage(const QUrl &link)
{
    return link.scheme().isEmpty() && link.authority().isEmpty() && link.path().isEmpty() && !link.hasQuery() &&
           link.hasFragment();
}

} // namespace PreviewFile
