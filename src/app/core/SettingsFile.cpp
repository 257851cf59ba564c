/*
 * Reads and writes single keys of config.ini through IniText. Every read goes through readText,
 * which reads at most 1 MiB with PrivateFile::read and warns only when the file exists but could
 * not be read. Each reader then takes one key and falls back to off, empty or the caller's
 * fallback. Every writer goes through writeValues: it reads the whole current text, changes only
 * the given keys and saves through QSaveFile. The file's location comes from pathFor, which asks
 * ProgramFolder whether the copy keeps its own files.
 */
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
#include <vector>

namespace SettingsFile {

namespace {

constexpr QByteArrayView kSection = "Global";
constexpr QByteArrayView kKey = "Assotiation";
constexpr QByteArrayView kDeckLimitKey = "MaxDeckBytes";
constexpr QByteArrayView kCheckPanelKey = "WmlCheckPanel";
constexpr QByteArrayView kPhoneSection = "Phone";
constexpr QByteArrayView kPhoneScreenKey = "Screen";

// Empty digits count as not an integer, so a value of just "-" or "0x" reads as off.
bool allOf(QByteArrayView digits, int base)
{
    return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [base](char c) {
        return base == 16 ? std::isxdigit(static_cast<unsigned char>(c)) : std::isdigit(static_cast<unsigned char>(c));
    });
}

} // namespace

// Example: " +0x00A " is trimmed to "+0x00A", loses its sign to give "0x00A", leaving hex digits
// "00A". All of them are hex digits and 'A' is not '0', so the option is on. "000" and "-0" are
// off. In "--1" only one sign is removed, and "-1" then fails allOf, so it is off.
bool optionFromValue(QByteArrayView value)
{
    value = value.trimmed();
    if (value.startsWith('-') || value.startsWith('+'))
        value = value.sliced(1);
    QByteArrayView digits = value;
    int base = 10;
    // The prefix is checked after the sign is removed, so "-0x1" is on.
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
    // Otherwise the path is userConfigHome/tavrena/config.ini.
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

// A missing file gives nullopt silently; the warning appears only when the path exists but could
// not be read, for example when it is over the limit.
std::optional<QByteArray> readText(const QString &path)
{
    QString error;
    std::optional<QByteArray> text = PrivateFile::read(path, sizeLimit, &error);
    if (!text && QFileInfo(path).exists())
        qWarning("Settings file %s skipped: %s", qPrintable(path), qPrintable(error));
    return text;
}

// One key's value; nothing when the file, the section or the key is missing or unreadable.
std::optional<QByteArray> readValue(const QString &path, QByteArrayView section, QByteArrayView key)
{
    const std::optional<QByteArray> text = readText(path);
    if (!text)
        return std::nullopt;
    return IniText(*text).value(section, key);
}

} // namespace

qsizetype readDeckLimit(const QString &path, qsizetype fallback)
{
    const std::optional<QByteArray> value = readValue(path, kSection, kDeckLimitKey);
    bool ok = false;
    // Whole text only: "250abc", "0" and "-5" all give the fallback.
    const qsizetype bytes = value ? value->trimmed().toLongLong(&ok) : 0;
    return ok && bytes > 0 ? bytes : fallback;
}

QString readCheckPanel(const QString &path)
{
    const std::optional<QByteArray> value = readValue(path, kSection, kCheckPanelKey);
    return value ? QString::fromUtf8(value->trimmed()) : QString();
}

namespace {

// One key to set by writeValues, its value already as file bytes.
struct Setting {
    QByteArrayView section;
    QByteArrayView key;
    QByteArray value;
};

// Sets `values` in the file, every other line kept; a file whose other keys
// could not be read is never replaced.
bool writeValues(const QString &path, const std::vector<Setting> &values)
{
    QByteArray old;
    const QFileInfo existing(path);
    // isSymLink() also catches a dangling link, for which exists() is false. That path then fails
    // readText, so the link is not replaced by a new file.
    if (existing.exists() || existing.isSymLink()) {
        const std::optional<QByteArray> text = readText(path);
        if (!text)
            return false;
        old = *text;
    }
    // With no existing file, `old` is empty and the settings start from an empty text.
    IniText ini(old);
    for (const Setting &setting : values)
        ini.setValue(setting.section, setting.key, setting.value);

    // A folder that cannot be made shows up as open() failing below.
    QDir().mkpath(existing.absolutePath());
    QSaveFile file(path);
    // QSaveFile replaces the file only on commit, so a failed or short write leaves the old file
    // as it was. The written count is compared so that a short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(ini.text()) == ini.text().size() && file.commit();
}

} // namespace

bool readOption(const QString &path)
{
    const std::optional<QByteArray> value = readValue(path, kSection, kKey);
    // A missing key reads as off.
    return value && optionFromValue(*value);
}

bool writeOption(const QString &path, bool on)
{
    // Only the option key changes; every other key keeps its value.
    return writeValues(path, {{kSection, kKey, on ? "1" : "0"}});
}

bool write(const QString &path, bool on, const Extras &extras)
{
    std::vector<Setting> values{{kSection, kKey, on ? "1" : "0"}};
    // A limit of 0 or below is not written, so an existing MaxDeckBytes stays as it is.
    if (extras.deckLimit > 0)
        values.push_back({kSection, kDeckLimitKey, QByteArray::number(extras.deckLimit)});
    if (!extras.checkPanel.isEmpty())
        values.push_back({kSection, kCheckPanelKey, extras.checkPanel.toUtf8()});
    return writeValues(path, values);
}

QString readPhoneScreen(const QString &path)
{
    const std::optional<QByteArray> value = readValue(path, kPhoneSection, kPhoneScreenKey);
    return value ? QString::fromUtf8(value->trimmed()) : QString();
}

bool writePhoneScreen(const QString &path, const QString &name)
{
    // The name is written as UTF-8 even when empty, unlike write()'s extras, which skip empty
    // values.
    return writeValues(path, {{kPhoneSection, kPhoneScreenKey, name.toUtf8()}});
}

} // namespace SettingsFile
