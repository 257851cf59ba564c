#include "tools/core/TagCount.h"

namespace {

// Where a tag may begin: a name's first character (any byte of a non-ASCII
// character counts as a letter).
bool startsName(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':' || u >= 0x80;
}

// The position after `terminator` searched from `from`, or -1.
qsizetype after(QByteArrayView text, QByteArrayView terminator, qsizetype from)
{
    const qsizetype at = text.indexOf(terminator, from);
    return at < 0 ? -1 : at + terminator.size();
}

// The position after the ">" that ends "<!DOCTYPE ...>", skipping quoted
// texts and a bracketed internal subset; -1 when it never ends.
qsizetype afterDeclaration(QByteArrayView text, qsizetype from)
{
    char quote = 0;
    int depth = 0;
    for (qsizetype i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[') {
            ++depth;
        } else if (c == ']') {
            depth = depth > 0 ? depth - 1 : 0;
        } else if (c == '>' && depth == 0) {
            return i + 1;
        }
    }
    return -1;
}

struct TagEnd {
    bool complete;
    qsizetype next;  // where scanning goes on
};

// Scans a start, end or empty-element tag from just after its name's first
// character. A ">" inside quotes belongs to the value; a "<" anywhere means
// the tag was never closed, and scanning resumes there.
TagEnd scanTag(QByteArrayView text, qsizetype from)
{
    char quote = 0;
    for (qsizetype i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<')
            return {false, i};
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return {true, i + 1};
        }
    }
    return {false, text.size()};
}

} // namespace

qint64 countTags(QByteArrayView text)
{
    qint64 tags = 0;
    qsizetype at = text.indexOf('<');
    while (at >= 0 && at < text.size()) {
        const QByteArrayView rest = text.sliced(at);
        qsizetype next = -1;
        if (rest.startsWith("<!--")) {
            next = after(text, "-->", at + 4);
        } else if (rest.startsWith("<![CDATA[")) {
            next = after(text, "]]>", at + 9);
        } else if (rest.startsWith("<?")) {
            next = after(text, "?>", at + 2);
        } else if (rest.startsWith("<!")) {
            next = afterDeclaration(text, at + 2);
        } else {
            const qsizetype name = at + (rest.startsWith("</") ? 2 : 1);
            if (name < text.size() && startsName(text[name])) {
                const TagEnd end = scanTag(text, name + 1);
                tags += end.complete;
                next = end.next;
            } else {
                next = at + 1;  // a bracket in text
            }
        }
        if (next < 0)
            break;  // an unclosed comment, section or declaration runs to the end
        at = text.indexOf('<', next);
    }
    return tags;
}
