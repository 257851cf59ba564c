#pragma once

#include "text/core/SafeSave.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The files the program keeps for itself (the recovery text and its notes,
// the settings, the preview page), as opposed to the user's documents.
//
// They are written by replacement: a temporary file in the same folder is
// renamed over the name, so whatever was placed there (a symbolic or hard
// link, a pipe) is replaced, never followed or written through. They are
// read only when they are regular files of a bounded size, so a pipe or a
// device put in their place can neither block nor flood the program.
namespace PrivateFile {

enum class Access {
    Owner,   // 0600: may hold the user's text
    Default  // 0666 less the umask, as any new file
};

bool write(const QString &path, const SafeSave::Producer &produce, Access access, QString *error);
bool write(const QString &path, QByteArrayView bytes, Access access, QString *error);

// The whole file when it is a regular file (links followed) of at most
// `limit` bytes; otherwise nothing, with the reason in `error`.
std::optional<QByteArray> read(const QString &path, qint64 limit, QString *error = nullptr);

// Whether a regular file (links followed) is there, without opening it.
bool isRegular(const QString &path);

// Makes the folder and its parents. A folder this call makes is the user's
// alone (0700); one that was there is left as it is unless it is the user's
// own real folder, which is then made 0700 too (never through a link).
bool makeOwnerFolder(const QString &folder, QString *error);

} // namespace PrivateFile
