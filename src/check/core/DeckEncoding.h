#pragma once

#include "text/core/TextEncoding.h"
#include "wml/core/ProblemList.h"

#include <QByteArrayView>

#include <functional>
#include <string_view>

// The encoding a deck declares against its bytes: those of its file, or the
// encoding the editor will save it in.
namespace DeckEncoding {

struct Declaration {
    std::string_view name;  // the declared encoding as written; empty when none
    qsizetype offset = 0;   // of the name, or of the declaration when none is named
    qsizetype length = 0;
};

// The encoding the XML declaration at the start of the text names (after a byte order mark).
Declaration declared(std::string_view text);

// The editor offset of a byte of the file.
using EditorOffset = std::function<qsizetype(qsizetype fileOffset)>;

// Bytes not valid in the declared encoding (UTF-8 when none is named): an
// error at the first; a Windows-1251 declaration over UTF-8 text: a warning.
void checkFile(std::string_view text, QByteArrayView bytes, const EditorOffset &place, ProblemList &problems);

// The declaration against the encoding the document will be saved in.
void checkSave(std::string_view text, TextEncoding save, ProblemList &problems);

} // namespace DeckEncoding
