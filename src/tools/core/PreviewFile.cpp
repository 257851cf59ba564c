#include "tools/core/PreviewFile.h"

#include "text/core/PrivateFile.h"
#include "text/core/TextEncoder.h"

#include <QDir>

namespace PreviewFile {

QByteArray styleBlock()
{
    return QByteArrayLiteral("<STYLE>\r\nBODY {\r\nFONT-SIZE: 8pt;\r\nFONT-FAMILY: Arial}\r\n</STYLE>\r\n");
}

QStringList folders(const QString &executableFolder, const QString &cacheHome)
{
    return {executableFolder, cacheHome + QStringLiteral("/tavrena")};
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

QByteArray charset(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8 ? QByteArrayLiteral("UTF-8") : QByteArrayLiteral("windows-1251");
}

} // namespace PreviewFile
