#pragma once

#include "editor/core/TextEncoding.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

// Reading and writing document files.
namespace TextFile {

struct ReadResult {
    bool ok = false;
    QString error;  // the system's reason when not ok
    TextEncoding encoding = TextEncoding::Ansi;
    LineBreak lineBreak = LineBreak::CrLf;
};

// Reads a file as editor text (see TextDecoder). A first pass detects the
// encoding and line breaks; only then does `begin` receive the editor text's
// expected size and `append` the text, piece by piece, so a file that cannot
// be opened or read reaches neither and the caller's document stays as it was
// (short of the disk failing between the two passes).
ReadResult read(const QString &path, const std::function<void(qsizetype size)> &begin,
                const std::function<void(QByteArrayView piece)> &append);

// Writes editor text (see TextEncoder) through a temporary file beside the
// target that then replaces it: a failure leaves the old file as it was.
// A symbolic link is followed to its target, and the old file's permissions
// are kept. On failure `error` gets the system's reason.
bool write(const QString &path, QByteArrayView text, TextEncoding encoding, LineBreak lineBreak, QString *error);
// The same with `prefix` written as it is before the text.
bool write(const QString &path, QByteArrayView prefix, QByteArrayView text, TextEncoding encoding, LineBreak lineBreak,
           QString *error);

} // namespace TextFile
