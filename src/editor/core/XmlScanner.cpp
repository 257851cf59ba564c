#include "editor/core/XmlScanner.h"

#include <algorithm>
#include <cstring>

namespace XmlScanner {

namespace {

// What the scan is inside; the low bits of a State.
enum Mode { InText, InTag, AfterName, AfterEquals, InValue, InComment, InCData, InInstruction, InDocType };
constexpr int modeMask = 0xF;
constexpr int namespaceBit = 1 << 4;    // the attribute being read is xmlns or xmlns:prefix
constexpr int singleQuoteBit = 1 << 5;  // inside a '...' value or literal
constexpr int doubleQuoteBit = 1 << 6;  // inside a "..." literal of a declaration
constexpr int depthShift = 8;           // nesting of [ ] in a declaration
constexpr int maxDepth = 0xFF;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isNameStart(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':' || u >= 0x80;
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

class Scan
{
public:
    Scan(QByteArrayView text, State state, char *tokens)
        : m_text(text), m_tokens(tokens), m_mode(state & modeMask), m_flags(state & ~modeMask)
    {
    }

    State run()
    {
        while (m_pos < m_text.size())
            step();
        return m_mode | m_flags;
    }

private:
    void step()
    {
        switch (m_mode) {
        case InTag: return tag();
        case AfterName: return afterName();
        case AfterEquals: return afterEquals();
        case InValue: return value();
        case InComment: return until("-->", Comment);
        case InCData: return until("]]>", CData);
        case InInstruction: return until("?>", Instruction);
        case InDocType: return declaration();
        default: return text();
        }
    }

    char at(qsizetype i) const { return i < m_text.size() ? m_text[i] : '\0'; }
    bool startsWith(const char *mark) const { return m_text.sliced(m_pos).startsWith(QByteArrayView(mark)); }

    void mark(qsizetype length, Token token)
    {
        std::memset(m_tokens + m_pos, token, static_cast<std::size_t>(length));
        m_pos += length;
    }

    template<typename Predicate>
    qsizetype runLength(Predicate belongs) const
    {
        qsizetype end = m_pos;
        while (end < m_text.size() && belongs(m_text[end]))
            ++end;
        return end - m_pos;
    }

    void enter(Mode mode, int flags = 0)
    {
        m_mode = mode;
        m_flags = flags;
    }

    void text()
    {
        if (at(m_pos) == '<')
            return markup();
        if (at(m_pos) == '&') {
            const qsizetype length = entityLength();
            return mark(length ? length : 1, length ? Entity : Text);
        }
        mark(runLength([](char c) { return c != '<' && c != '&'; }), Text);
    }

    void markup()
    {
        if (startsWith("<!--")) {
            mark(4, Comment);
            enter(InComment);
        } else if (startsWith("<![CDATA[")) {
            mark(9, CData);
            enter(InCData);
        } else if (startsWith("<!")) {
            mark(2, DocType);
            enter(InDocType);
        } else if (startsWith("<?")) {
            mark(2, Instruction);
            enter(InInstruction);
        } else if (startsWith("</") || isNameStart(at(m_pos + 1))) {
            mark(at(m_pos + 1) == '/' ? 2 : 1, Symbol);
            mark(runLength(isNameChar), Element);
            enter(InTag);
        } else {
            mark(1, Text);  // a lone "<" is no tag
        }
    }

    qsizetype entityLength() const
    {
        qsizetype end = m_pos + 1;
        if (at(end) == '#')
            ++end;
        const qsizetype nameStart = end;
        while (isNameChar(at(end)))
            ++end;
        return end > nameStart && at(end) == ';' ? end + 1 - m_pos : 0;
    }

    void tag()
    {
        const char c = at(m_pos);
        if (isSpace(c))
            return mark(runLength(isSpace), Text);
        if (c == '<')
            return enter(InText);  // an unclosed tag ends where the next begins
        if (c == '>' || startsWith("/>")) {
            mark(c == '>' ? 1 : 2, Symbol);
            return enter(InText);
        }
        if (c == '=' || c == '/') {
            mark(1, Symbol);
            return enter(c == '=' ? AfterEquals : InTag);
        }
        if (c == '"' || c == '\'')
            return openValue(c);
        if (!isNameChar(c))
            return mark(1, Text);
        const qsizetype length = runLength(isNameChar);
        const QByteArrayView name = m_text.sliced(m_pos, length);
        const bool space = name == QByteArrayView("xmlns") || name.startsWith(QByteArrayView("xmlns:"));
        mark(length, space ? NamespaceAttribute : Attribute);
        enter(AfterName, space ? namespaceBit : 0);
    }

    void afterName()
    {
        const char c = at(m_pos);
        if (isSpace(c))
            return mark(runLength(isSpace), Text);
        if (c != '=')
            return enter(InTag);
        mark(1, Symbol);
        m_mode = AfterEquals;
    }

    void afterEquals()
    {
        const char c = at(m_pos);
        if (isSpace(c))
            return mark(runLength(isSpace), Text);
        if (c == '"' || c == '\'')
            return openValue(c);
        if (c == '<' || c == '>' || startsWith("/>"))
            return enter(InTag);
        // An unquoted value runs to the next blank or the end of the tag.
        mark(runLength([](char ch) { return !isSpace(ch) && ch != '>' && ch != '<' && ch != '/'; }), valueToken());
        enter(InTag);
    }

    Token valueToken() const { return m_flags & namespaceBit ? NamespaceValue : Value; }

    void openValue(char quote)
    {
        const Token token = valueToken();
        mark(1, token);
        enter(InValue, (m_flags & namespaceBit) | (quote == '\'' ? singleQuoteBit : 0));
    }

    void value()
    {
        const char quote = m_flags & singleQuoteBit ? '\'' : '"';
        const qsizetype length = runLength([quote](char c) { return c != quote; });
        const bool closed = m_pos + length < m_text.size();
        mark(length + (closed ? 1 : 0), valueToken());
        if (closed)
            enter(InTag);
    }

    void until(const char *end, Token token)
    {
        const qsizetype found = m_text.indexOf(QByteArrayView(end), m_pos);
        if (found < 0)
            return mark(m_text.size() - m_pos, token);
        mark(found + qsizetype(std::strlen(end)) - m_pos, token);
        enter(InText);
    }

    // A declaration ends at the first ">" outside quotes and outside its [ ] subset.
    void declaration()
    {
        int depth = m_flags >> depthShift;
        int quotes = m_flags & (singleQuoteBit | doubleQuoteBit);
        qsizetype end = m_pos;
        bool closed = false;
        for (; end < m_text.size() && !closed; ++end) {
            const char c = m_text[end];
            if (quotes) {
                if (c == (quotes == singleQuoteBit ? '\'' : '"'))
                    quotes = 0;
            } else if (c == '"' || c == '\'') {
                quotes = c == '\'' ? singleQuoteBit : doubleQuoteBit;
            } else if (c == '[') {
                depth = depth < maxDepth ? depth + 1 : depth;
            } else if (c == ']') {
                depth = depth > 0 ? depth - 1 : 0;
            } else if (c == '>' && depth == 0) {
                closed = true;
            }
        }
        mark(end - m_pos, DocType);
        if (closed)
            enter(InText);
        else
            m_flags = quotes | (depth << depthShift);
    }

    QByteArrayView m_text;
    char *m_tokens;
    qsizetype m_pos = 0;
    int m_mode;
    int m_flags;
};

} // namespace

State scan(QByteArrayView text, State state, char *tokens)
{
    return Scan(text, state, tokens).run();
}

namespace {

bool continuesCharacter(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The end of the piece that starts at `from`: after its first space, or
// `longestPiece` bytes on, stepped back to a character start.
qsizetype pieceEnd(QByteArrayView text, qsizetype from, qsizetype runEnd)
{
    const qsizetype limit = std::min(from + longestPiece, runEnd);
    qsizetype end = from;
    while (end < limit)
        if (text[end++] == ' ')
            return end;
    while (end < runEnd && end > from + 1 && continuesCharacter(text[end]))
        --end;
    return end;
}

} // namespace

void cutRuns(QByteArrayView text, char *tokens)
{
    qsizetype at = 0;
    while (at < text.size()) {
        const char token = tokens[at];
        qsizetype runEnd = at;
        while (runEnd < text.size() && tokens[runEnd] == token)
            ++runEnd;
        for (bool twin = false; at < runEnd; twin = !twin) {
            const qsizetype end = pieceEnd(text, at, runEnd);
            if (twin)
                std::memset(tokens + at, token + twinOffset, end - at);
            at = end;
        }
    }
}

} // namespace XmlScanner
