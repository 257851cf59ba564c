#pragma once

#include <QByteArrayView>
#include <QString>

// The settings file "config.ini": the option "Assotiation" (spelled so) and
// the WML check's compiled-size limit "MaxDeckBytes", in section "Global".
// Every other byte of the file is kept when it is written.
namespace SettingsFile {

// The option from the key's value: any integer but 0 is on, "0x"/"0X" starts
// a hexadecimal one; an empty value or anything that is not an integer is off.
bool optionFromValue(QByteArrayView value);

// A portable copy keeps its settings beside the executable; an installed one
// (see ProgramFolder) in the user's config folder.
QString pathFor(const QString &programDir, const QString &userConfigHome);
// The path for the running executable.
QString path();

// Off when the file, the section or the key is missing or unreadable.
bool readOption(const QString &path);
// Writes "1" or "0", creating the folder, the file or the section when
// missing; false when the file cannot be written.
bool writeOption(const QString &path, bool on);

// The compiled-size limit, or `fallback` when the key is missing or not a positive whole number.
qsizetype readDeckLimit(const QString &path, qsizetype fallback);
// Where the WML check's panel stood and how large it was ("bottom 250"), or empty.
QString readCheckPanel(const QString &path);

// What write() puts in the file besides the option; an empty value leaves its key as it is.
struct Extras {
    qsizetype deckLimit = 0;  // 0: not written
    QString checkPanel;
};
// Writes the option and the extras in one go, as writeOption writes the option.
bool write(const QString &path, bool on, const Extras &extras);

// The phone's screen size ("176×208"), in section "Phone", key "Screen";
// empty when missing or unreadable.
QString readPhoneScreen(const QString &path);
bool writePhoneScreen(const QString &path, const QString &name);

} // namespace SettingsFile
