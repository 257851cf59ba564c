#pragma once

#include "wml/core/DeckScanner.h"
#include "wml/core/WmlSchema.h"

#include <string_view>
#include <unordered_map>
#include <vector>

// Holds the scanned pieces against the WML table: nesting, content models,
// attributes, ids, links between cards, events and ways back. The open
// elements live on an explicit stack, so any depth costs memory, not stack.
class WmlValidator : public XmlHandler
{
public:
    explicit WmlValidator(ProblemList &problems) : m_problems(problems) {}

    void startTag(const XmlTag &tag) override;
    void endTag(std::string_view name, qsizetype offset) override;
    void text(std::string_view text, qsizetype offset, bool raw) override;
    void doctype(const XmlDoctype &doctype) override;
    // What can only be told at the end: unclosed tags, links, the root.
    void finish(qsizetype end);
    // The rules the deck was held against, from its document type.
    WmlSchema::Version version() const { return m_version; }
    // The addresses of href and src attributes without variables, for the links between decks.
    const std::vector<std::pair<std::string_view, qsizetype>> &addresses() const { return m_addresses; }
    // Whether the deck has a card of that id.
    bool hasCard(std::string_view id) const { return m_cardIds.contains(id); }

private:
    struct Open {
        std::string_view name;
        const WmlSchema::Element *schema = nullptr;  // nullptr for an unknown element
        qsizetype offset = 0;
        std::size_t particle = 0;  // the step of the content model reached
        int count = 0;             // children matched at that step
        unsigned events = 0;       // event types bound here, one bit each
        bool textReported = false;
        bool exits = false;        // a card: has a prev task or a link (the first card needs none)
        qsizetype outerCard = -1;  // the card open around this one, if any
    };

    void beginDocument(const XmlTag &tag);
    void admit(Open &parent, const XmlTag &tag);
    void checkAttributes(const XmlTag &tag, Open &open);
    void noteAttribute(const WmlSchema::Attribute &definition, const XmlAttribute &attribute, Open &open);
    void bindEvent(Open &owner, std::string_view type, qsizetype offset, qsizetype length);
    void push(Open open, bool empty);
    void pop(bool complete);
    void checkComplete(const Open &element);
    void markExit();
    QString laterVersion(WmlSchema::Version since) const;

    ProblemList &m_problems;
    std::vector<Open> m_stack;
    std::vector<std::string_view> m_crossed;  // closed early because tags crossed; their end tags are expected
    std::unordered_map<std::string_view, qsizetype> m_ids;
    std::unordered_map<std::string_view, bool> m_cardIds;
    std::vector<std::pair<std::string_view, qsizetype>> m_links;  // "#name" targets and where
    std::vector<std::pair<std::string_view, qsizetype>> m_addresses;
    WmlSchema::Version m_version = WmlSchema::Version::Wml12;
    bool m_doctype = false;
    bool m_rootSeen = false;
    qsizetype m_card = -1;      // index of the open card on the stack
    qsizetype m_template = -1;  // index of the open template on the stack
    bool m_templateExits = false;
    bool m_tooDeep = false;
    int m_cards = 0;
};
