#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// File names as the system's bytes. Qt turns a name's bytes that are not
// UTF-8 into U+FFFD, so such a file could be neither opened nor saved under
// its own name. Here each such byte becomes one of the code points
// U+DC80..U+DCFF, which UTF-8 never yields, and turns back into the same
// byte: every name survives the trip through a QString. Whatever touches the
// disk converts with toNative, whatever the user sees goes through shown.
namespace FileNames {

QString fromNative(QByteArrayView bytes);
QByteArray toNative(QStringView name);
// The name for people: each byte that was not UTF-8 as U+FFFD.
QString shown(QStringView name);
// The last part of a path (the name without its folder), for people.
QString shownName(const QString &path);
// The byte a character of the name stands for, or -1 for a character of its own;
// `at` moves past what was read (a surrogate pair counts as one character).
int escapedByteAt(QStringView name, qsizetype &at);
// The path made absolute from the process's working folder, cleaned of "." and "..".
QString absolute(const QString &path);

} // namespace FileNames
