#include "app/core/SettingsFile.h"

#include "platform/core/IniText.h"
#include "platform/core/ProgramFolder.h"
#include "text/core/PrivateFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cctype>

namespace SettingsFile {

namespace {

constexpr QByteArrayView kSection = "Global";
constexpr QByteArrayView kKey = "Assotiation";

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

QString pathFor(const QString &programDir, const QString &userConfigHome)
{
    if (ProgramFolder::keepsOwnFiles(programDir))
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

bool writeOption(const QString &path, bool on)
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
    ini.setValue(kSection, kKey, on ? "1" : "0");

    QDir().mkpath(existing.absolutePath());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(ini.text()) == ini.text().size() && file.commit();
}

} // namespace SettingsFile
