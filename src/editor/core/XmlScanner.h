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

} // namespace XmlScanner
