#pragma once

#include "editor/core/TextEncoding.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// The text of a document with unsaved changes, kept where a crash cannot
// take it: "recovery.wml" in the user's state folder ($XDG_STATE_HOME/tavrena,
// by default ~/.local/state/tavrena), in the document's own encoding and line
// breaks, with "recovery.json" beside it naming the document's file and how
// it is stored. Both are replaced whole, never half-written.
namespace RecoveryFile {

struct Info {
    QString documentPath;  // empty for a document that never had a file
    TextEncoding encoding = TextEncoding::Ansi;
    LineBreak lineBreak = LineBreak::CrLf;
};

QString folder();
QString textPath();

// Writes the editor text (see TextEncoder); on failure `error` gets the system's reason.
bool write(QByteArrayView text, const ByteRanges &fileBytes, const Info &info, QString *error);
// A recovery left behind, when both of its files are there.
std::optional<Info> find();
void remove();

} // namespace RecoveryFile
