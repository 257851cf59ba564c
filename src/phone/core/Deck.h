#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// A deck as the phone reads it: its elements as a flat tree that points into
// the deck's own UTF-8 text, so that reading a large deck copies no strings.
// A deck that is not well-formed keeps its first problem instead of cards.
namespace phone {

struct Node {
    std::string_view name;  // empty: character data
    std::string_view text;  // character data as written, references not yet decoded
    bool raw = false;       // a CDATA section: no reference counts
    int parent = -1;
    int first = -1;         // first child
    int next = -1;          // next sibling
    int last = -1;          // last child, while reading
    int attributes = 0;     // first attribute in the deck's list
    int attributeCount = 0;
};

struct DeckProblem {
    int line = 0;
    QString message;
};

class Deck
{
public:
    // Reads `utf8`; `path` is its file (may be empty), for relative addresses.
    static std::shared_ptr<const Deck> read(QByteArray utf8, const QString &path);

    Deck(const Deck &) = delete;
    Deck &operator=(const Deck &) = delete;

    const QString &path() const { return m_path; }
    bool broken() const { return m_problem.line > 0; }
    const DeckProblem &problem() const { return m_problem; }

    const Node &node(int index) const { return m_nodes[std::size_t(index)]; }
    // The cards in document order, as node indexes.
    const std::vector<int> &cards() const { return m_cards; }
    int templateNode() const { return m_template; }  // -1 without
    // Whether its WML version has accesskey (from 1.2 on; a deck without a DTD is taken as 1.2).
    bool accessKeys() const { return m_accessKeys; }
    // The position in cards() of the card with that id, or -1.
    int cardIndex(const QString &id) const;
    QString cardId(int position) const;

    // An attribute's value with its character references decoded; a null
    // string when the element has no such attribute.
    QString attribute(int node, std::string_view name) const;
    bool hasAttribute(int node, std::string_view name) const;
    // Character data with its references decoded.
    QString text(int node) const;
    // The first child element of that name, or -1.
    int child(int node, std::string_view name) const;
    bool is(int node, std::string_view name) const { return node >= 0 && this->node(node).name == name; }

private:
    Deck() = default;
    friend class DeckBuilder;

    QByteArray m_utf8;
    QString m_path;
    std::vector<Node> m_nodes;
    std::vector<std::pair<std::string_view, std::string_view>> m_attributes;
    std::vector<int> m_cards;
    std::unordered_map<std::string_view, int> m_cardIds;
    int m_template = -1;
    bool m_accessKeys = true;
    DeckProblem m_problem;
};

// Character data or an attribute value with &amp; &lt; &nbsp; &#N; &#xN; and
// the other WML entities decoded; an unknown reference stays as written.
QString decodeReferences(std::string_view raw);

} // namespace phone
