#include "app/core/SettingsFile.h"

#include "platform/core/IniText.h"
#include "text/core/PrivateFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cctype>
#include <vector>

namespace SettingsFile {

namespace {

constexpr QByteArrayView kSection = "Global";
constexpr QByteArrayView kKey = "Assotiation";
constexpr QByteArrayView kDeckLimitKey = "MaxDeckBytes";
constexpr QByteArrayView kCheckPanelKey = "WmlCheckPanel";

bool allOf(QByteArrayView digits, int base)
{
    return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [base](char c) {
        return base == 16 ? std::isxdigit(static_cast<unsigned char>(c)) : std::isdigit(static_cast<unsigned char>(c));
    });
}

} // namespace

bool optionFromValue(QByteArrayView value)
{
    value = value.trimmed();
    if (value.startsWith('-') || value.startsWith('+'))
        value = value.sliced(1);
    QByteArrayView digits = value;
    int base = 10;
    if (value.startsWith("0x") || value.startsWith("0X")) {
        digits = value.sliced(2);
        base = 16;
    }
    if (!allOf(digits, base))
        return false;
    // Any digit but zero makes the number non-zero, however long it is.
    return std::any_of(digits.begin(), digits.end(), [](char c) { return c != '0'; });
}

bool isPortableFolder(const QString &programDir)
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

QString pathFor(const QString &programDir, const QString &userConfigHome)
{
    if (isPortableFolder(programDir))
        return QDir(programDir).filePath(QStringLiteral("config.ini"));
    return QDir(userConfigHome).filePath(QStringLiteral("tavrena/config.ini"));
}

QString path()
{
    return pathFor(QCoreApplication::applicationDirPath(),
                   QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

namespace {

// The settings are a few lines: anything longer, or anything but a regular
// file (a pipe, a device), is not read.
constexpr qint64 sizeLimit = 1 << 20;

std::optional<QByteArray> readText(const QString &path)
{
    QString error;
    std::optional<QByteArray> text = PrivateFile::read(path, sizeLimit, &error);
    if (!text && QFileInfo(path).exists())
        qWarning("Settings file %s skipped: %s", qPrintable(path), qPrintable(error));
    return text;
}

} // namespace

bool readOption(const QString &path)
{
    const std::optional<QByteArray> text = readText(path);
    if (!text)
        return false;
    const auto value = IniText(*text).value(kSection, kKey);
    return value && optionFromValue(*value);
}

qsizetype readDeckLimit(const QString &path, qsizetype fallback)
{
    const std::optional<QByteArray> text = readText(path);
    if (!text)
        return fallback;
    const auto value = IniText(*text).value(kSection, kDeckLimitKey);
    bool ok = false;
    const qsizetype bytes = value ? value->trimmed().toLongLong(&ok) : 0;
    return ok && bytes > 0 ? bytes : fallback;
}

QString readCheckPanel(const QString &path)
{
    const std::optional<QByteArray> text = readText(path);
    const auto value = text ? IniText(*text).value(kSection, kCheckPanelKey) : std::nullopt;
    return value ? QString::fromUtf8(value->trimmed()) : QString();
}

namespace {

// Sets `values` in the file, keeping every other line as it is.
bool writeValues(const QString &path, const std::vector<std::pair<QByteArrayView, QByteArray>> &values)
{
    QByteArray old;
    const QFileInfo existing(path);
    if (existing.exists() || existing.isSymLink()) {
        // Never replace a file whose other keys could not be read.
        const std::optional<QByteArray> text = readText(path);
        if (!text)
            return false;
        old = *text;
    }
    IniText ini(old);
    for (const auto &[key, value] : values)
        ini.setValue(kSection, key, value);

    QDir().mkpath(existing.absolutePath());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(ini.text()) == ini.text().size() && file.commit();
}

} // namespace

bool writeOption(const QString &path, bool on)
{
    return writeValues(path, {{kKey, on ? "1" : "0"}});
}

bool write(const QString &path, bool on, const Extras &extras)
{
    std::vector<std::pair<QByteArrayView, QByteArray>> values{{kKey, on ? "1" : "0"}};
    if (extras.deckLimit > 0)
        values.emplace_back(kDeckLimitKey, QByteArray::number(extras.deckLimit));
    if (!extras.checkPanel.isEmpty())
        values.emplace_back(kCheckPanelKey, extras.checkPanel.toUtf8());
    return writeValues(path, values);
}

} // namespace SettingsFile
