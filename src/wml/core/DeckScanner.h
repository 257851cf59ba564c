#pragma once

#include "wml/core/ProblemList.h"

#include <string_view>
#include <unordered_set>
#include <vector>

// The pieces of an XML text in order, each with its byte offset. The scanner
// reports what is lexically wrong (bad tag or attribute syntax, a stray "<",
// unclosed comments) and recovers, so the check goes on to the end; it never
// recurses and looks at each byte a bounded number of times.
struct XmlAttribute {
    std::string_view name;
    qsizetype nameOffset = 0;
    std::string_view value;
    qsizetype valueOffset = 0;
};

struct XmlTag {
    std::string_view name;
    qsizetype offset = 0;  // of the "<"
    std::vector<XmlAttribute> attributes;
    bool empty = false;    // ended with "/>"
};

struct XmlDoctype {
    qsizetype offset = 0;  // of the "<!"
    std::string_view root;
    std::string_view publicId;  // empty without PUBLIC
    qsizetype publicOffset = 0;
};

class XmlHandler
{
public:
    virtual ~XmlHandler() = default;
    virtual void startTag(const XmlTag &tag) = 0;
    virtual void endTag(std::string_view name, qsizetype offset) = 0;
    // Character data; `raw` for a CDATA section, where no reference counts.
    virtual void text(std::string_view text, qsizetype offset, bool raw) = 0;
    virtual void doctype(const XmlDoctype &doctype) = 0;
};

class DeckScanner
{
public:
    DeckScanner(std::string_view text, XmlHandler &handler, ProblemList &problems);
    void run();

private:
    void markup();
    bool enclosed(std::string_view open, std::string_view close, const QString &unclosed, std::string_view &body);
    void comment();
    void cdata();
    void declaration();
    void processingInstruction();
    void endTag();
    void startTag();
    bool attribute(XmlTag &tag);
    bool repeated(const XmlTag &tag, std::string_view name);
    void skipPast(char c);
    void skipSpace();
    std::string_view name();
    bool at(std::string_view s) const { return m_text.substr(m_pos, s.size()) == s; }
    bool atEnd() const { return m_pos >= size(); }
    qsizetype size() const { return qsizetype(m_text.size()); }
    char peek() const { return atEnd() ? '\0' : m_text[m_pos]; }
    void syntax(qsizetype offset, qsizetype length, const QString &message);

    std::string_view m_text;
    XmlHandler &m_handler;
    ProblemList &m_problems;
    qsizetype m_pos = 0;
    qsizetype m_start = 0;  // where the document starts, after a byte order mark
    XmlTag m_tag;  // reused, so its attribute list keeps its room
    std::unordered_set<std::string_view> m_names;  // the tag's attribute names, once it has many
};

// UTF-8's byte order mark.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isNameStart(unsigned char c);
bool isNameChar(unsigned char c);
