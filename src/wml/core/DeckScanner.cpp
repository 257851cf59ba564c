/*
 * Makes one forward pass over a deck's bytes. It splits the bytes into text runs and markup and
 * reports text, start tags, end tags and the doctype to the XmlHandler as views into the original
 * text, with byte offsets. Syntax errors go to the ProblemList, and the scan goes on after most of
 * them. Comments, processing instructions and unknown declarations produce no handler call. m_tag
 * and m_names are reused for every start tag, and m_start marks the first byte after any byte
 * order mark.
 */
#include "wml/core/DeckScanner.h"

#include <algorithm>

// Every byte of 0x80 or above counts, so each byte of a multi-byte UTF-8 character passes as a
// name character without any decoding.
bool isNameStart(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}

bool isNameChar(unsigned char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

DeckScanner::DeckScanner(std::string_view text, XmlHandler &handler, ProblemList &problems)
    : m_text(text), m_handler(handler), m_problems(problems)
{
}

void DeckScanner::run()
{
    // A byte order mark tells the encoding; it is not text.
    if (m_text.starts_with(kByteOrderMark))
        m_pos = m_start = qsizetype(kByteOrderMark.size());
    while (!atEnd()) {
        const qsizetype start = m_pos;
        // A text run goes from the current place to the next '<' or to the end. For "ab<p>", the
        // text "ab" is reported at offset 0 and markup starts at 2. Empty runs are not reported.
        const auto lt = m_text.find('<', std::size_t(m_pos));
        m_pos = lt == std::string_view::npos ? size() : qsizetype(lt);
        if (m_pos > start)
            m_handler.text(m_text.substr(start, m_pos - start), start, false);
        if (!atEnd())
            markup();
    }
}

void DeckScanner::syntax(qsizetype offset, qsizetype length, const QString &message)
{
    m_problems.error(ProblemKind::Syntax, offset, length, message);
}

void DeckScanner::markup()
{
    // The longer openers are tested before "<!" because they all begin with it.
    if (at("<!--"))
        return comment();
    if (at("<![CDATA["))
        return cdata();
    if (at("<!"))
        return declaration();
    if (at("<?"))
        return processingInstruction();
    if (at("</"))
        return endTag();
    // Anything else, such as "a < b" or a '<' at the very end, is reported and passed on as one
    // byte of text, so no content is lost.
    if (m_pos + 1 < size() && isNameStart(static_cast<unsigned char>(m_text[m_pos + 1])))
        return startTag();
    syntax(m_pos, 1, QStringLiteral("Знак «<» не начинает тег; сам знак пишется &lt;"));
    m_handler.text(m_text.substr(m_pos, 1), m_pos, true);
    ++m_pos;
}

// The body of a construct opened by `open` at the current place and ended by
// `close`; reports it unclosed (and ends the scan) when there is no end.
bool DeckScanner::enclosed(std::string_view open, std::string_view close, const QString &unclosed, std::string_view &body)
{
    const qsizetype start = m_pos;
    const qsizetype from = m_pos + qsizetype(open.size());
    // The search starts after the whole opener, so "<!-->" does not close itself: "-->" is looked
    // for from offset 4 and is not found.
    const auto end = m_text.find(close, std::size_t(from));
    if (end == std::string_view::npos) {
        syntax(start, qsizetype(open.size()), unclosed);
        // With no closer, the rest of the text is consumed, so the scan ends; only the opener's
        // bytes are marked.
        m_pos = size();
        return false;
    }
    body = m_text.substr(from, qsizetype(end) - from);
    m_pos = qsizetype(end + close.size());
    return true;
}

void DeckScanner::comment()
{
    std::string_view body;
    // The body is discarded: a comment reaches the handler not at all.
    enclosed("<!--", "-->", QStringLiteral("Комментарий не закрыт знаками -->"), body);
}

void DeckScanner::cdata()
{
    // Nine is the length of "<![CDATA[", so this is the offset of the body's first byte.
    const qsizetype from = m_pos + 9;
    std::string_view body;
    if (enclosed("<![CDATA[", "]]>", QStringLiteral("Раздел CDATA не закрыт знаками ]]>"), body))
        m_handler.text(body, from, true);
}

void DeckScanner::declaration()
{
    const qsizetype start = m_pos;
    if (!at("<!DOCTYPE")) {
        // Only the two bytes "<!" are marked, and the construct is skipped through the next '>'.
        syntax(start, 2, QStringLiteral("Неизвестное объявление после «<!»"));
        skipPast('>');
        return;
    }
    XmlDoctype doctype;
    doctype.offset = start;
    m_pos += 9;
    skipSpace();
    doctype.root = name();
    skipSpace();
    if (at("PUBLIC")) {
        m_pos += 6;
        skipSpace();
        const char quote = peek();
        if (quote == '"' || quote == '\'') {
            // The public identifier is kept only when its closing quote exists; m_pos still stays
            // at the opening quote.
            const auto end = m_text.find(quote, std::size_t(m_pos + 1));
            if (end != std::string_view::npos) {
                doctype.publicOffset = m_pos + 1;
                doctype.publicId = m_text.substr(m_pos + 1, qsizetype(end) - m_pos - 1);
            }
        }
    }
    // The rest (system identifier, internal subset) is not WML's business.
    const auto close = m_text.find('>', std::size_t(m_pos));
    // '[' is looked for only before the first '>'. For "<!DOCTYPE wml [ <!ENTITY x "y"> ]>", the
    // '[' comes first, so the scan skips past ']' and then past the final '>', not the entity's
    // '>'.
    const auto subset = m_text.substr(m_pos, close == std::string_view::npos ? size() - m_pos : qsizetype(close) - m_pos).find('[');
    if (subset != std::string_view::npos) {
        m_pos += qsizetype(subset);
        skipPast(']');
    }
    skipPast('>');
    m_handler.doctype(doctype);
}

void DeckScanner::processingInstruction()
{
    const qsizetype start = m_pos;
    std::string_view body;
    if (!enclosed("<?", "?>", QStringLiteral("Инструкция «<?» не закрыта знаками ?>"), body))
        return;
    // "xml" must stand alone or be followed by a space, so "<?xml-stylesheet" is not a
    // declaration. All other instructions are ignored.
    const bool declaration = body.starts_with("xml") && (body.size() == 3 || isSpace(body[3]));
    // Because m_start follows any byte order mark, the mark may stand before the declaration. Two
    // newlines before it are reported as length 2 at offset 0, or at offset 3 after a mark.
    if (declaration && start != m_start) {
        // Gateways refuse such a deck; the place is what stands before the declaration.
        syntax(m_start, start - m_start,
               QStringLiteral("Перед объявлением <?xml …?> ничего не должно быть, даже пустой строки или пробела"));
    }
}

void DeckScanner::endTag()
{
    const qsizetype start = m_pos;
    m_pos += 2;
    const std::string_view tagName = name();
    skipSpace();
    if (tagName.empty() || peek() != '>') {
        syntax(start, m_pos - start + 1, QStringLiteral("Неверный закрывающий тег"));
        // Resumes after the next '>' or at the next '<', which is left for the following markup.
        // "</p x>" is reported as an error but still ends "p"; "</ >" ends nothing.
        const auto gt = m_text.find_first_of("<>", std::size_t(m_pos));
        m_pos = gt == std::string_view::npos ? size() : qsizetype(gt) + (m_text[gt] == '>');
        if (tagName.empty())
            return;
    } else {
        ++m_pos;
    }
    m_handler.endTag(tagName, start);
}

void DeckScanner::startTag()
{
    m_tag.offset = m_pos;
    m_tag.attributes.clear();
    m_tag.empty = false;
    if (!m_names.empty())
        m_names = {};  // a fresh set: clearing keeps the buckets, and each clear would cost them all
    ++m_pos;
    m_tag.name = name();
    for (;;) {
        // Used to tell whether anything was skipped, so "a="1"b="2"" is reported for the missing
        // space but still read.
        const qsizetype before = m_pos;
        skipSpace();
        if (at("/>")) {
            m_tag.empty = true;
            m_pos += 2;
            break;
        }
        if (peek() == '>') {
            ++m_pos;
            break;
        }
        // A tag cut off by the end or by a new '<' is reported, yet still passed to the handler,
        // and scanning resumes at that '<'.
        if (atEnd() || peek() == '<') {
            syntax(m_tag.offset, qsizetype(m_tag.name.size()) + 1,
                   QStringLiteral("Тег <%1 не закрыт знаком «>»").arg(quoted(m_tag.name)));
            break;
        }
        if (m_pos == before)
            syntax(m_pos, 1, QStringLiteral("Перед атрибутом нужен пробел"));
        if (!attribute(m_tag)) {
            // Resume after the tag's end, keeping the tag so that nesting stays sound.
            const auto gt = m_text.find_first_of("<>", std::size_t(m_pos));
            m_pos = gt == std::string_view::npos ? size() : qsizetype(gt) + (m_text[gt] == '>');
            break;
        }
    }
    m_handler.startTag(m_tag);
}

bool DeckScanner::attribute(XmlTag &tag)
{
    XmlAttribute a;
    a.nameOffset = m_pos;
    a.name = name();
    if (a.name.empty()) {
        syntax(m_pos, 1, QStringLiteral("Неверный синтаксис атрибута в теге <%1>").arg(quoted(tag.name)));
        return false;
    }
    skipSpace();
    if (peek() != '=') {
        syntax(a.nameOffset, qsizetype(a.name.size()),
               QStringLiteral("У атрибута %1 нет значения (нужно %1=\"…\")").arg(quoted(a.name)));
        return false;
    }
    ++m_pos;
    skipSpace();
    const char quote = peek();
    if (quote != '"' && quote != '\'') {
        syntax(m_pos, 1, QStringLiteral("Значение атрибута %1 должно быть в кавычках").arg(quoted(a.name)));
        return false;
    }
    a.valueOffset = m_pos + 1;
    const auto end = m_text.find(quote, std::size_t(a.valueOffset));
    // A value that would run over a '<' counts as unclosed, so a missing quote in <a
    // href="x>go</a> cannot swallow the tags that follow.
    if (end == std::string_view::npos
        || m_text.substr(a.valueOffset, qsizetype(end) - a.valueOffset).find('<') != std::string_view::npos) {
        syntax(m_pos, 1, QStringLiteral("Значение атрибута %1 не закрыто кавычкой").arg(quoted(a.name)));
        return false;
    }
    a.value = m_text.substr(a.valueOffset, qsizetype(end) - a.valueOffset);
    m_pos = qsizetype(end) + 1;
    // A repeat is reported on its name but not stored, so the first value wins, and the tag goes
    // on being read.
    if (repeated(tag, a.name)) {
        syntax(a.nameOffset, qsizetype(a.name.size()), QStringLiteral("Атрибут %1 повторён").arg(quoted(a.name)));
        return true;
    }
    tag.attributes.push_back(a);
    return true;
}

// Whether the tag has that attribute already. A few names are looked
// through; past them a hash set keeps a tag of any length linear.
bool DeckScanner::repeated(const XmlTag &tag, std::string_view name)
{
    // Below eight attributes, a plain scan is used. From then on the set is filled once from the
    // attributes so far, and each later check both looks up and adds the name, so the set keeps
    // matching the tag's names.
    constexpr std::size_t kFew = 8;
    if (tag.attributes.size() < kFew) {
        return std::any_of(tag.attributes.begin(), tag.attributes.end(),
                           [&](const XmlAttribute &other) { return other.name == name; });
    }
    if (m_names.empty()) {
        for (const XmlAttribute &other : tag.attributes)
            m_names.insert(other.name);
    }
    return !m_names.insert(name).second;
}

void DeckScanner::skipPast(char c)
{
    const auto found = m_text.find(c, std::size_t(m_pos));
    // When c is absent, the scan moves to the end.
    m_pos = found == std::string_view::npos ? size() : qsizetype(found) + 1;
}

void DeckScanner::skipSpace()
{
    while (!atEnd() && isSpace(m_text[m_pos]))
        ++m_pos;
}

// If the current byte cannot start a name, this returns an empty view and leaves m_pos where it
// was.
std::string_view DeckScanner::name()
{
    const qsizetype start = m_pos;
    if (!atEnd() && isNameStart(static_cast<unsigned char>(m_text[m_pos]))) {
        while (!atEnd() && isNameChar(static_cast<unsigned char>(m_text[m_pos])))
            ++m_pos;
    }
    return m_text.substr(start, m_pos - start);
}
