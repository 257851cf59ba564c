#include "editor/core/RecoveryFile.h"

#include "editor/core/SafeSave.h"
#include "editor/core/TextEncoder.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace RecoveryFile {

namespace {

QString infoPath()
{
    return folder() + QStringLiteral("/recovery.json");
}

const QString lineBreakNames[] = {QStringLiteral("CRLF"), QStringLiteral("LF"), QStringLiteral("CR")};

} // namespace

QString folder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/tavrena");
}

QString textPath()
{
    return folder() + QStringLiteral("/recovery.wml");
}

bool write(QByteArrayView text, const ByteRanges &fileBytes, const Info &info, QString *error)
{
    // The folder is the user's alone: the text may be private.
    if (!QDir().mkpath(folder()))
        return false;
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QJsonObject json{{QStringLiteral("file"), info.documentPath},
                           {QStringLiteral("encoding"), encodingLabel(info.encoding)},
                           {QStringLiteral("lineBreak"), lineBreakNames[int(info.lineBreak)]}};
    const QByteArray infoBytes = QJsonDocument(json).toJson();
    return SafeSave::write(
               textPath(),
               [&](const SafeSave::Sink &sink) {
                   return TextEncoder::encode(text, info.encoding, info.lineBreak, fileBytes, sink);
               },
               error)
        && SafeSave::write(
               infoPath(), [&](const SafeSave::Sink &sink) { return sink(infoBytes); }, error);
}

std::optional<Info> find()
{
    QFile file(infoPath());
    if (!QFile::exists(textPath()) || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    if (json.isEmpty())
        return std::nullopt;
    Info info;
    info.documentPath = json.value(QStringLiteral("file")).toString();
    info.encoding = json.value(QStringLiteral("encoding")).toString() == encodingLabel(TextEncoding::Utf8)
        ? TextEncoding::Utf8 : TextEncoding::Ansi;
    const QString lineBreak = json.value(QStringLiteral("lineBreak")).toString();
    for (int i = 0; i < 3; ++i)
        if (lineBreak == lineBreakNames[i])
            info.lineBreak = LineBreak(i);
    return info;
}

void remove()
{
    QFile::remove(infoPath());
    QFile::remove(textPath());
}

} // namespace RecoveryFile
