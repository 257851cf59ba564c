#pragma once

#include <QByteArrayView>

// Splits XML text into the kinds of token the editor colours. Works on UTF-8
// bytes (every mark it looks for is ASCII) and a line at a time: the state at
// the end of one line is where the next one starts.
namespace XmlScanner {

enum Token : char {
    Text,                // between tags, and blanks inside a tag
    Element,             // element names
    Attribute,           // attribute names
    NamespaceAttribute,  // xmlns and xmlns:prefix
    Value,               // attribute values, quotes included
    NamespaceValue,      // values of namespace attributes
    Entity,              // &name; &#10; &#x0A;
    Instruction,         // <? ... ?>
    CData,               // <![CDATA[ ... ]]>
    Comment,             // <!-- ... -->
    DocType,             // <!DOCTYPE ... > and other <! ... > declarations
    Symbol,              // < </ > /> = inside tags
};
constexpr int tokenCount = Symbol + 1;

// Where a scan stands between two lines; 0 is "in text between tags".
using State = int;

// Writes one Token per byte of `text` into `tokens` and returns the state at its end.
State scan(QByteArrayView text, State state, char *tokens);

// The editor measures a line in runs of one style and remembers only short
// runs, so every edit of a long line measured all of it again. Cutting the
// runs of a long line into word-sized pieces that alternate between a token
// and its twin (drawn the same) lets it reuse what it measured before. The
// cuts follow the text, not offsets, so text after an edit keeps its pieces.
constexpr int twinOffset = tokenCount;
constexpr int styleCount = 2 * tokenCount;
constexpr qsizetype longLine = 2000;  // bytes; shorter lines keep plain tokens
constexpr qsizetype longestPiece = 24;
void cutRuns(QByteArrayView text, char *tokens);

} // namespace XmlScanner
