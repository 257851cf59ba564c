#pragma once

#include <QByteArrayView>
#include <QString>

// The settings file "config.ini": the one option, "Assotiation" (spelled so)
// in section "Global". Every other byte of the file is kept when it is written.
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

} // namespace SettingsFile
