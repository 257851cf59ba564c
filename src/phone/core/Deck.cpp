/*
 * Parses a deck's UTF-8 text into a flat node tree. Deck::read keeps the bytes inside the deck and
 * runs DeckScanner with a DeckBuilder as its handler. Each start tag appends a Node linked under
 * the innermost open element, with its attributes stored as views into one shared list, and each
 * piece of text becomes a child node. The builder keeps a stack of open elements to match end tags
 * and reports mismatches to a ProblemList. The first syntax problem, placed on its line, becomes
 * the deck's problem. References are decoded only when a value is read.
 */
#include "phone/core/Deck.h"

#include "wml/core/DeckScanner.h"
#include "wml/core/WmlLimits.h"

#include <algorithm>
#include <array>

namespace phone {

namespace {

// Deeper elements make the deck unreadable, as the check says; past the
// limit they are read as flat, so garbage cannot grow the open elements.
constexpr std::size_t kDeepestRead = WmlLimits::deepestNesting;

// Puts the quoted name in angle brackets for messages.
QString tagName(std::string_view name) { return QStringLiteral("<%1>").arg(quoted(name)); }

// Returns 0 for any name not in the table, and 0 means unknown to the caller.
char32_t namedEntity(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, char32_t>, 7> kNamed{{
        {"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", 0xA0}, {"shy", 0xAD},
    }};
    for (const auto &[entity, c] : kNamed) {
        if (entity == name)
            return c;
    }
    return 0;
}

// Takes the digits after '#', in hex after an 'x' or 'X'. More than 8 digits are refused, so the
// value cannot overflow. Zero, values above 0x10FFFF and surrogates give 0. For example "x41" and
// "65" both give 65, and "xD800" gives 0.
char32_t numericEntity(std::string_view digits)
{
    const bool hex = !digits.empty() && (digits[0] == 'x' || digits[0] == 'X');
    if (hex)
        digits.remove_prefix(1);
    if (digits.empty() || digits.size() > 8)
        return 0;
    char32_t value = 0;
    for (char c : digits) {
        int d = -1;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        if (d < 0)
            return 0;
        value = value * (hex ? 16 : 10) + char32_t(d);
    }
    return value > 0 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF) ? value : 0;
}

} // namespace

// Text with no '&' is converted directly. Otherwise each '&' is tried against the first ';' after
// it. A known reference copies the text since `done`, then the character, and resumes after the
// ';'. "a&amp;b&foo;c" becomes "a&b&foo;c".
QString decodeReferences(std::string_view raw)
{
    if (raw.find('&') == std::string_view::npos)
        return QString::fromUtf8(raw.data(), qsizetype(raw.size()));
    QString out;
    out.reserve(qsizetype(raw.size()));
    std::size_t done = 0;
    for (std::size_t amp = raw.find('&'); amp != std::string_view::npos; amp = raw.find('&', amp + 1)) {
        const std::size_t semi = raw.find(';', amp + 1);
        // With no ';' within 12 bytes the '&' stays as text, so "&amp" without a semicolon, or "&
        // some text;", is left as written.
        if (semi == std::string_view::npos || semi - amp > 12)
            continue;
        const std::string_view name = raw.substr(amp + 1, semi - amp - 1);
        const char32_t c = !name.empty() && name[0] == '#' ? numericEntity(name.substr(1)) : namedEntity(name);
        if (c == 0)
            continue;
        out += QString::fromUtf8(raw.data() + done, qsizetype(amp - done));
        out += QString::fromUcs4(&c, 1);
        done = semi + 1;
        amp = semi;
    }
    out += QString::fromUtf8(raw.data() + done, qsizetype(raw.size() - done));
    return out;
}

// Builds the tree while the scanner reads, and notes where tags do not
// match: the scanner judges only each tag by itself.
class DeckBuilder : public XmlHandler
{
public:
    DeckBuilder(Deck &deck, ProblemList &problems) : m_deck(deck), m_problems(problems) {}

    void startTag(const XmlTag &tag) override
    {
        Node element;
        element.name = tag.name;
        const int index = add(element);
        // back() is the node just added. The reference is taken after add because push_back may
        // have moved the nodes.
        Node &node = m_deck.m_nodes.back();
        // A node's attributes sit together in the list, from `attributes` for `attributeCount`
        // entries.
        node.attributes = int(m_deck.m_attributes.size());
        node.attributeCount = int(tag.attributes.size());
        for (const XmlAttribute &a : tag.attributes)
            m_deck.m_attributes.emplace_back(a.name, a.value);
        noteCard(index, tag);
        // The depth problem is reported once. Past the limit, elements are no longer pushed, so
        // what follows is attached to the last open element as flat siblings.
        if (m_open.size() >= kDeepestRead && !m_tooDeep) {
            m_tooDeep = true;
            m_problems.error(ProblemKind::Syntax, tag.offset, qsizetype(tag.name.size()) + 1, WmlLimits::tooDeep());
        }
        if (!tag.empty && m_open.size() < kDeepestRead)
            m_open.push_back({index, tag.offset});
    }

    // Looks for the same name from the innermost open element outward. If none is open, the close
    // tag is stray; it is not reported past the depth limit, where unpushed elements leave
    // unmatched close tags. If the match is not the innermost, the tags cross and the message
    // names the innermost. Either way the match and everything inside it are closed: with wml,
    // card, p, b open, </p> reports <b> and leaves wml, card.
    void endTag(std::string_view name, qsizetype offset) override
    {
        const auto match = std::find_if(m_open.rbegin(), m_open.rend(),
                                        [&](const Open &o) { return m_deck.node(o.node).name == name; });
        // The extra 2 covers the "</".
        const qsizetype length = qsizetype(name.size()) + 2;
        if (match == m_open.rend()) {
            if (m_open.size() < kDeepestRead)
                m_problems.error(ProblemKind::Syntax, offset, length,
                                 QStringLiteral("Лишний закрывающий тег </%1>").arg(quoted(name)));
            return;
        }
        if (match != m_open.rbegin()) {
            m_problems.error(ProblemKind::Syntax, offset, length,
                             QStringLiteral("Теги пересекаются: %1 нужно закрыть раньше </%2>")
                                 .arg(tagName(m_deck.node(m_open.back().node).name), quoted(name)));
        }
        m_open.erase(match.base() - 1, m_open.end());
    }

    void text(std::string_view text, qsizetype, bool raw) override
    {
        // Text before the root opens or after it closes is dropped.
        if (m_open.empty())
            return;  // outside the root: nothing of the phone's
        Node node;
        node.text = text;
        node.raw = raw;
        add(node);
    }

    // Keys to elements came with WML 1.2: a deck that declares an older DTD has none.
    void doctype(const XmlDoctype &doctype) override
    {
        for (std::string_view older : {"WML 1.0", "WML 1.1"}) {
            if (doctype.publicId.find(older) != std::string_view::npos)
                m_deck.m_accessKeys = false;
        }
    }

    // Each element still open is reported at its start tag, and so is a deck with no top-level
    // wml. For empty text the latter has length 0.
    void finish(qsizetype end)
    {
        for (const Open &o : m_open)
            m_problems.error(ProblemKind::Syntax, o.offset, qsizetype(m_deck.node(o.node).name.size()) + 1,
                             QStringLiteral("Тег %1 не закрыт").arg(tagName(m_deck.node(o.node).name)));
        if (!m_root)
            m_problems.error(ProblemKind::Syntax, 0, std::min<qsizetype>(end, 1), QStringLiteral("Нет элемента <wml>"));
    }

private:
    struct Open {
        int node;
        qsizetype offset;
    };

    // The parent is the innermost open element, or -1. parent.last lets the new node join the
    // child chain without walking it. The returned index is the node's position in m_nodes.
    int add(Node node)
    {
        const int index = int(m_deck.m_nodes.size());
        node.parent = m_open.empty() ? -1 : m_open.back().node;
        if (node.parent >= 0) {
            Node &parent = m_deck.m_nodes[std::size_t(node.parent)];
            if (parent.last >= 0)
                m_deck.m_nodes[std::size_t(parent.last)].next = index;
            else
                parent.first = index;
            parent.last = index;
        }
        m_deck.m_nodes.push_back(node);
        return index;
    }

    // Cards and the template count only as children of the root.
    void noteCard(int index, const XmlTag &tag)
    {
        const Node &node = m_deck.node(index);
        if (node.parent < 0) {
            // m_root turns true when any top-level element is wml.
            m_root = m_root || tag.name == "wml";
            return;
        }
        // Only direct children of a top-level wml count.
        if (m_deck.node(node.parent).parent >= 0 || m_deck.node(node.parent).name != "wml")
            return;
        if (tag.name == "card") {
            for (const XmlAttribute &a : tag.attributes) {
                if (a.name == "id")
                    m_deck.m_cardIds.emplace(a.value, int(m_deck.m_cards.size()));
            }
            m_deck.m_cards.push_back(index);
        } else if (tag.name == "template" && m_deck.m_template < 0) {
            m_deck.m_template = index;
        }
    }

    Deck &m_deck;
    ProblemList &m_problems;
    std::vector<Open> m_open;
    bool m_root = false;
    bool m_tooDeep = false;
};

std::shared_ptr<const Deck> Deck::read(QByteArray utf8, const QString &path)
{
    // Takes ownership of the bytes before any view is made, so every view in nodes and attributes
    // points into text the deck keeps for its lifetime.
    std::shared_ptr<Deck> deck(new Deck);
    deck->m_utf8 = std::move(utf8);
    deck->m_path = path;
    // Reserves room for one node per 16 bytes.
    deck->m_nodes.reserve(std::size_t(deck->m_utf8.size() / 16));
    const std::string_view text(deck->m_utf8.constData(), std::size_t(deck->m_utf8.size()));
    ProblemList problems;
    DeckBuilder builder(*deck, problems);
    DeckScanner(text, builder, problems).run();
    // Tags left open at the end follow from a problem met on the way, when there is one.
    if (!problems.hasSyntaxError())
        builder.finish(qsizetype(text.size()));
    const QList<Problem> placed = problems.place(text);
    // The deck gets a problem only when the first problem placed is a syntax one. The deck is
    // returned either way.
    if (!placed.isEmpty() && placed.first().kind == ProblemKind::Syntax)
        deck->m_problem = {placed.first().line, placed.first().message};
    return deck;
}

int Deck::cardIndex(const QString &id) const
{
    // The ids are keyed by views of UTF-8 text, so the id is encoded before the lookup.
    const QByteArray key = id.toUtf8();
    const auto found = m_cardIds.find(std::string_view(key.constData(), std::size_t(key.size())));
    return found == m_cardIds.end() ? -1 : found->second;
}

QString Deck::cardId(int position) const { return attribute(m_cards[std::size_t(position)], "id"); }

QString Deck::attribute(int node, std::string_view name) const
{
    const Node &n = this->node(node);
    for (int i = n.attributes; i < n.attributes + n.attributeCount; ++i) {
        if (m_attributes[std::size_t(i)].first == name) {
            const QString value = decodeReferences(m_attributes[std::size_t(i)].second);
            // An attribute written empty gives an empty but non-null string, so callers can tell
            // it from an absent attribute, which gives a null one.
            return value.isNull() ? QStringLiteral("") : value;
        }
    }
    return {};
}

bool Deck::hasAttribute(int node, std::string_view name) const
{
    const Node &n = this->node(node);
    for (int i = n.attributes; i < n.attributes + n.attributeCount; ++i) {
        if (m_attributes[std::size_t(i)].first == name)
            return true;
    }
    return false;
}

QString Deck::text(int node) const
{
    const Node &n = this->node(node);
    // CDATA is returned as written.
    return n.raw ? QString::fromUtf8(n.text.data(), qsizetype(n.text.size())) : decodeReferences(n.text);
}

int Deck::child(int node, std::string_view name) const
{
    // Looks only at direct children, and returns the first that matches. Text nodes have empty
    // names, so they never match a named element.
    for (int c = this->node(node).first; c >= 0; c = this->node(c).next) {
        if (this->node(c).name == name)
            return c;
    }
    return -1;
}

} // namespace phone
