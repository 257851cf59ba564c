#pragma once

#include "text/core/FileIdentity.h"
#include "text/core/TextEncoding.h"

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

// Reading and writing document files.
namespace TextFile {

// The longest editor text the program takes: the editor counts in 32-bit
// positions, and keeps room for edits.
constexpr qint64 maxEditorSize = 0x7fffffff - (qint64(64) << 20);

struct ReadResult {
    bool ok = false;
    QString error;  // the system's reason when not ok
    TextEncoding encoding = TextEncoding::Ansi;
    LineBreak lineBreak = LineBreak::CrLf;
    // Where the escapes of bytes that were not UTF-8 lie in the editor text.
    ByteRanges fileBytes;
    // The file as it was read.
    FileIdentity identity;
};

// Receives the next piece of editor text; false when it could not be held.
using Append = std::function<bool(QByteArrayView piece)>;

// Reads a file as editor text (see TextDecoder). Anything but a regular file
// (after links), and a file too long for the editor, is refused without
// being read. A first pass detects the encoding (unless `encoding` is given)
// and line breaks; only then does `begin` receive the editor text's expected
// size and `append` the text, piece by piece. On failure (`ok` false) the
// caller drops whatever it was given: a read can also fail during the second
// pass, or find the file changed since the first.
ReadResult read(const QString &path, const std::function<void(qsizetype size)> &begin, const Append &append,
                std::optional<TextEncoding> encoding = {});

// Every read of a file's bytes goes through this call, ::read by default.
// Tests put one in that fails partway.
using ReadCall = std::function<qint64(int fd, char *buffer, qint64 size)>;
void setReadCall(ReadCall call);

// Writes editor text (see TextEncoder) through SafeSave: the file keeps its
// identity and a failure leaves the old bytes. On failure `error` gets the
// system's reason and `errorNumber` its number; on success `identity`, when
// given, the file as written.
bool write(const QString &path, QByteArrayView text, TextEncoding encoding, LineBreak lineBreak,
           const ByteRanges &fileBytes, QString *error, FileIdentity *identity = nullptr, int *errorNumber = nullptr);
// The same with `prefix` written as it is before the text.
bool write(const QString &path, QByteArrayView prefix, QByteArrayView text, TextEncoding encoding, LineBreak lineBreak,
           const ByteRanges &fileBytes, QString *error, FileIdentity *identity = nullptr, int *errorNumber = nullptr);

} // namespace TextFile
