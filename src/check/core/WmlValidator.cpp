/*
 * Holds a stream of scanner events against the WmlSchema tables for the version the doctype
 * declares. Each start tag pushes an Open entry. Before the push, the tag is checked against its
 * parent's content model and its attributes, and ids, links and event bindings are recorded. Each
 * end tag pops, recovering from crossed tags, and a proper close runs `checkComplete` for missing
 * children and cards with no way back. `doctype` must arrive before the root to set the version.
 * `finish` runs once after the scan and resolves "#" links against every card id collected.
 */
#include "check/core/WmlValidator.h"

#include "wml/core/WmlLimits.h"
#include "wml/core/WmlValues.h"

#include <algorithm>
#include <climits>

namespace {

using WmlSchema::Occurs;

// How far down the open elements an end tag is looked for: crossed tags are
// near each other, and a bound keeps deep garbage linear.
constexpr qsizetype kCrossingReach = 64;

// An event's bit is its index here: onpick 1, onenterforward 2, onenterbackward 4, ontimer 8.
// kTimerBit (16) is kept apart, so a <timer> child is tracked separately from an ontimer binding.
constexpr std::string_view kEvents[] = {"onpick", "onenterforward", "onenterbackward", "ontimer"};
constexpr unsigned kTimerBit = 1u << 4;

// One and Some need at least one; any other occurrence needs none.
int minimum(Occurs o) { return o == Occurs::One || o == Occurs::Some ? 1 : 0; }
// One and Optional allow one; any other occurrence is unbounded.
int maximum(Occurs o) { return o == Occurs::One || o == Occurs::Optional ? 1 : INT_MAX; }

QString tagName(std::string_view name) { return QStringLiteral("<%1>").arg(quoted(name)); }
// The name plus '<', so a problem marks "<card"; `endTag` adds one more for "</".
qsizetype tagLength(std::string_view name) { return qsizetype(name.size()) + 1; }

QString names(std::string_view list)
{
    // A schema list such as "a|b" is shown as "a, b".
    return QString::fromLatin1(list.data(), qsizetype(list.size())).replace(u'|', QStringLiteral(", "));
}

// Steps are separated by ", " while alternatives keep "|". For steps a, b|c, d the result is "a,
// b|c, d".
QString order(const WmlSchema::Element &element)
{
    QStringList steps;
    for (const WmlSchema::Particle &p : element.content)
        steps << names(p.names).replace(QStringLiteral(", "), QStringLiteral("|"));
    return steps.join(QStringLiteral(", "));
}

// True for whitespace-only text. Otherwise `first` is the first visible character, where a problem
// is placed.
bool blank(std::string_view text, std::size_t &first)
{
    first = text.find_first_not_of(" \t\r\n");
    return first == std::string_view::npos;
}

} // namespace

void WmlValidator::startTag(const XmlTag &tag)
{
    // An empty stack means either the root or an element after </wml> closed.
    if (m_stack.empty())
        beginDocument(tag);
    Open open;
    open.name = tag.name;
    open.offset = tag.offset;
    open.schema = WmlSchema::element(tag.name, m_version);
    if (!open.schema) {
        const WmlSchema::Element *later = WmlSchema::element(tag.name);
        m_problems.error(ProblemKind::UnknownElement, tag.offset, tagLength(tag.name),
                         QStringLiteral("%1 не знает элемента %2%3")
                             .arg(WmlSchema::versionName(m_version), tagName(tag.name),
                                  later ? laterVersion(later->since) : QString()));
    } else if (!m_stack.empty() && m_stack.back().schema) {
        admit(m_stack.back(), tag);
    }
    if (tag.name == "prev" || tag.name == "go" || tag.name == "a")
        markExit();
    if (tag.name == "card")
        open.exits = ++m_cards == 1;
    // The phone stops at the same depth; said once, at the first element past it.
    if (!m_tooDeep && m_stack.size() >= std::size_t(WmlLimits::deepestNesting)) {
        m_tooDeep = true;
        m_problems.error(ProblemKind::Syntax, tag.offset, tagLength(tag.name), WmlLimits::tooDeep());
    }
    checkAttributes(tag, open);
    // An empty-element tag is pushed and popped at once with its checks, so a missing required
    // child is still reported.
    push(open, tag.empty);
}

void WmlValidator::beginDocument(const XmlTag &tag)
{
    // After the root has closed, any further element is reported here and skips the doctype and
    // root checks.
    if (m_rootSeen) {
        m_problems.error(ProblemKind::Syntax, tag.offset, tagLength(tag.name),
                         QStringLiteral("После </wml> не может быть других элементов"));
        return;
    }
    m_rootSeen = true;
    if (!m_doctype) {
        m_problems.error(ProblemKind::DocType, tag.offset, tagLength(tag.name),
                         QStringLiteral("Нет объявления типа документа <!DOCTYPE wml PUBLIC \"%1\" …>")
                             .arg(QLatin1String(WmlSchema::publicId)));
    }
    if (tag.name != WmlSchema::rootName) {
        m_problems.error(ProblemKind::Misplaced, tag.offset, tagLength(tag.name),
                         QStringLiteral("Документ WML должен начинаться с элемента <wml>"));
    }
}

// The content model is a sequence of steps. `particle` is the step reached and `count` is how many
// children matched there. The search goes forward only, so earlier steps cannot be reopened. With
// steps (a One, b Some): the first a sets particle 0, count 1. A second a is full at step 0 and is
// not listed at step 1, so it is reported. A b moves to particle 1, count 1.
void WmlValidator::admit(Open &parent, const XmlTag &tag)
{
    const auto steps = parent.schema->content;
    for (std::size_t j = parent.particle; j < steps.size(); ++j) {
        if (!WmlSchema::listHas(steps[j].names, tag.name))
            continue;
        // A step ahead of the current one starts from zero matches.
        const int already = j == parent.particle ? parent.count : 0;
        if (already >= maximum(steps[j].occurs))
            continue;
        parent.particle = j;
        parent.count = already + 1;
        // The timer bit is set only on admission, so a rejected timer does not count as the first
        // one.
        if (tag.name == "timer")
            parent.events |= kTimerBit;
        return;
    }
    const auto holds = [&](const WmlSchema::Particle &p) { return WmlSchema::listHas(p.names, tag.name); };
    // To choose the message, the first step listing the tag anywhere in the model is found.
    const auto step = std::find_if(steps.begin(), steps.end(), holds);
    QString message;
    ProblemKind kind = ProblemKind::Misplaced;
    if (step == steps.end()) {
        message = QStringLiteral("Элемент %1 не может стоять внутри %2").arg(tagName(tag.name), tagName(parent.name));
    } else if (tag.name == "timer" && (parent.events & kTimerBit)) {
        kind = ProblemKind::SecondEvent;
        message = QStringLiteral("Второй <timer> в одной карточке");
    } else if (std::size_t(step - steps.begin()) == parent.particle && maximum(step->occurs) == 1) {
        message = QStringLiteral("Внутри %1 может быть только один из: %2").arg(tagName(parent.name), names(step->names));
    } else {
        message = QStringLiteral("Элемент %1 стоит не на своём месте внутри %2 (порядок: %3)")
                      .arg(tagName(tag.name), tagName(parent.name), order(*parent.schema));
    }
    m_problems.error(kind, tag.offset, tagLength(tag.name), message);
}

void WmlValidator::checkAttributes(const XmlTag &tag, Open &open)
{
    for (const XmlAttribute &a : tag.attributes) {
        const WmlSchema::Attribute *definition =
            open.schema ? WmlSchema::attribute(*open.schema, a.name, m_version) : nullptr;
        if (!definition) {
            // Attributes of unknown elements are not reported separately, and nor is anything once
            // the problem list is full.
            if (open.schema && !m_problems.full()) {
                const WmlSchema::Attribute *later = WmlSchema::attribute(*open.schema, a.name);
                m_problems.error(ProblemKind::UnknownAttribute, a.nameOffset, qsizetype(a.name.size()),
                                 QStringLiteral("У элемента %1 в %2 нет атрибута %3%4")
                                     .arg(tagName(tag.name), WmlSchema::versionName(m_version), quoted(a.name),
                                          later ? laterVersion(later->since) : QString()));
            }
            // An unknown attribute's value is still checked for references.
            WmlValues::checkReferences(a.value, a.valueOffset, false, m_problems);
            continue;
        }
        WmlValues::checkValue(*definition, a, m_problems);
        noteAttribute(*definition, a, open);
    }
    if (!open.schema)
        return;
    for (const WmlSchema::Attribute &definition : open.schema->attributes) {
        // Required attributes from later versions are not demanded.
        if (definition.since > m_version)
            continue;
        const auto given = [&](const XmlAttribute &a) { return a.name == definition.name; };
        if (definition.required && std::none_of(tag.attributes.begin(), tag.attributes.end(), given)) {
            m_problems.error(ProblemKind::MissingAttribute, tag.offset, tagLength(tag.name),
                             QStringLiteral("У элемента %1 нет обязательного атрибута %2")
                                 .arg(tagName(tag.name), quoted(definition.name)));
        }
    }
}

void WmlValidator::noteAttribute(const WmlSchema::Attribute &definition, const XmlAttribute &a, Open &open)
{
    using WmlSchema::ValueType;
    // The first occurrence of an id wins, since emplace keeps the existing entry. Only a card
    // whose id was first gets into m_cardIds.
    if (definition.type == ValueType::Id && !a.value.empty()) {
        if (!m_ids.emplace(a.value, a.valueOffset).second) {
            m_problems.error(ProblemKind::DuplicateId, a.valueOffset, qsizetype(a.value.size()),
                             QStringLiteral("Идентификатор «%1» в колоде уже есть").arg(quoted(a.value)));
        } else if (open.name == "card") {
            m_cardIds.emplace(a.value, true);
        }
    }
    if (definition.type == ValueType::Href) {
        if (!WmlValues::hasVariables(a.value))
            m_addresses.emplace_back(a.value, a.valueOffset);
        // "#name" is stored as "name" with the value's offset, so `finish` adds 1 to cover the
        // '#'.
        if (a.value.starts_with('#') && !WmlValues::hasVariables(a.value))
            m_links.emplace_back(a.value.substr(1), a.valueOffset);
        if (open.name == "card")
            open.exits = true;
    }
    // Event attributes on card or template bind to that element itself.
    if (open.name == "card" || open.name == "template") {
        bindEvent(open, a.name, a.nameOffset, qsizetype(a.name.size()));
    } else if (open.name == "onevent" && a.name == "type" && !m_stack.empty()) {
        bindEvent(m_stack.back(), a.value, a.valueOffset, qsizetype(a.value.size()));
    }
}

void WmlValidator::bindEvent(Open &owner, std::string_view type, qsizetype offset, qsizetype length)
{
    // Names that are not events are ignored, so any other attribute of a card passes through.
    const auto found = std::find(std::begin(kEvents), std::end(kEvents), type);
    if (found == std::end(kEvents))
        return;
    // For example, ontimer is at index 3, giving bit 8. A second binding is reported, and the bit
    // stays set.
    const unsigned bit = 1u << (found - std::begin(kEvents));
    if (owner.events & bit) {
        m_problems.error(ProblemKind::SecondEvent, offset, length,
                         QStringLiteral("Событие %1 в %2 уже обработано").arg(quoted(type), tagName(owner.name)));
    }
    owner.events |= bit;
}

// ": он есть с WML 1.3", for a name a later version brought.
QString WmlValidator::laterVersion(WmlSchema::Version since) const
{
    // Empty when the name is not from a later version.
    return since > m_version ? QStringLiteral(" (он есть с %1)").arg(WmlSchema::versionName(since)) : QString();
}

void WmlValidator::markExit()
{
    // The innermost open card gets the exit. Outside any card, an exit inside a template is
    // remembered, and every card closed after that is exempted at the no-way-back check.
    if (m_card >= 0)
        m_stack[std::size_t(m_card)].exits = true;
    else if (m_template >= 0)
        m_templateExits = true;
}

void WmlValidator::push(Open open, bool empty)
{
    const auto index = qsizetype(m_stack.size());
    if (open.name == "card") {
        // A nested card saves the enclosing card's index, and `pop` restores it.
        open.outerCard = m_card;
        m_card = index;
    } else if (open.name == "template" && m_template < 0) {
        m_template = index;
    }
    m_stack.push_back(open);
    if (empty)
        pop(true);
}

void WmlValidator::pop(bool complete)
{
    const Open open = m_stack.back();
    m_stack.pop_back();
    if (open.name == "card")
        m_card = open.outerCard;
    // The index equals the new size exactly when the element just popped was the recorded
    // template.
    if (m_template == qsizetype(m_stack.size()))
        m_template = -1;
    // Elements closed early because tags crossed skip the completeness checks.
    if (complete)
        checkComplete(open);
}

void WmlValidator::checkComplete(const Open &element)
{
    if (element.schema) {
        const auto steps = element.schema->content;
        // Steps are checked from the current one on, and only the first short step is reported.
        // With steps (a One, b One) and only a seen: step 0 has 1, and step 1 has 0 < 1, so b is
        // named.
        for (std::size_t j = element.particle; j < steps.size(); ++j) {
            const int have = j == element.particle ? element.count : 0;
            if (have < minimum(steps[j].occurs)) {
                m_problems.error(ProblemKind::Misplaced, element.offset, tagLength(element.name),
                                 QStringLiteral("Элемент %1 должен содержать %2")
                                     .arg(tagName(element.name), names(steps[j].names)));
                break;
            }
        }
    }
    // Cards count as having a way back if they have their own exit, are the first card, or follow
    // a template exit.
    if (element.name == "card" && !element.exits && !m_templateExits) {
        m_problems.warning(ProblemKind::NoWayBack, element.offset, tagLength(element.name),
                           QStringLiteral("Из карточки нет пути назад: нет ни <prev/>, ни ссылки"));
    }
}

void WmlValidator::endTag(std::string_view name, qsizetype offset)
{
    const qsizetype length = tagLength(name) + 1;
    if (!m_stack.empty() && m_stack.back().name == name)
        return pop(true);
    // An end tag for an element already closed early is absorbed silently, matching the most
    // recent one.
    const auto crossed = std::find(m_crossed.rbegin(), m_crossed.rend(), name);
    if (crossed != m_crossed.rend()) {
        // The reverse iterator is converted to a forward one that points at the same element.
        m_crossed.erase(std::next(crossed).base());  // reported when it was closed early
        return;
    }
    const auto size = qsizetype(m_stack.size());
    qsizetype match = size - 1;
    // The search goes back at most kCrossingReach entries. A deeper match counts as stray.
    while (match >= std::max<qsizetype>(0, size - kCrossingReach) && m_stack[std::size_t(match)].name != name)
        --match;
    if (match < 0 || m_stack[std::size_t(match)].name != name) {
        m_problems.error(ProblemKind::Syntax, offset, length,
                         QStringLiteral("Лишний закрывающий тег </%1>").arg(quoted(name)));
        return;
    }
    m_problems.error(ProblemKind::Syntax, offset, length,
                     QStringLiteral("Теги пересекаются: %1 нужно закрыть раньше </%2>")
                         .arg(tagName(m_stack.back().name), quoted(name)));
    while (qsizetype(m_stack.size()) > match + 1) {
        m_crossed.push_back(m_stack.back().name);
        pop(false);
    }
    // Only the most recent kCrossingReach names are kept.
    if (m_crossed.size() > std::size_t(kCrossingReach))
        m_crossed.erase(m_crossed.begin(), m_crossed.end() - kCrossingReach);
    pop(true);
}

void WmlValidator::text(std::string_view text, qsizetype offset, bool raw)
{
    // References are checked unless the scanner marks the text as raw.
    if (!raw)
        WmlValues::checkReferences(text, offset, true, m_problems);
    std::size_t first = 0;
    if (blank(text, first))
        return;
    if (m_stack.empty()) {
        m_problems.error(ProblemKind::Syntax, offset + qsizetype(first), 1,
                         QStringLiteral("Текст вне элемента <wml>"));
        return;
    }
    Open &top = m_stack.back();
    // Text is reported once per element through textReported.
    if (top.schema && !top.schema->text && !top.textReported) {
        top.textReported = true;
        m_problems.error(ProblemKind::Misplaced, offset + qsizetype(first), 1,
                         QStringLiteral("Внутри %1 не может быть текста").arg(tagName(top.name)));
    }
}

void WmlValidator::doctype(const XmlDoctype &doctype)
{
    if (m_rootSeen) {
        // A late doctype changes nothing. The length 9 covers "<!DOCTYPE".
        m_problems.error(ProblemKind::Syntax, doctype.offset, 9,
                         QStringLiteral("Объявление типа документа должно стоять до элемента <wml>"));
        return;
    }
    m_doctype = true;
    const WmlSchema::DocType type = WmlSchema::docType(doctype.publicId);
    // The version comes from the public id even when that id is unknown or from a vendor, and the
    // warnings name the rules used.
    m_version = type.version;
    const bool given = !doctype.publicId.empty();
    const qsizetype offset = given ? doctype.publicOffset : doctype.offset;
    const qsizetype length = given ? qsizetype(doctype.publicId.size()) : 9;
    if (type.vendor) {
        m_problems.warning(ProblemKind::DocType, offset, length,
                           QStringLiteral("Тип документа «%1» выпущен не WAP Forum: колода проверена по правилам %2 (%3)")
                               .arg(quoted(doctype.publicId), WmlSchema::versionName(m_version),
                                    QLatin1String(WmlSchema::publicIdOf(m_version))));
    } else if (!type.known) {
        m_problems.warning(ProblemKind::DocType, offset, length,
                           QStringLiteral("Неизвестный тип документа «%1»: колода проверена по правилам %2")
                               .arg(quoted(doctype.publicId), WmlSchema::versionName(m_version)));
    }
    if (doctype.root != WmlSchema::rootName) {
        m_problems.error(ProblemKind::DocType, doctype.offset, 9,
                         QStringLiteral("В объявлении типа документа корневой элемент должен быть wml"));
    }
}

void WmlValidator::finish(qsizetype end)
{
    // Every element still open is reported as unclosed.
    for (const Open &open : m_stack) {
        m_problems.error(ProblemKind::Syntax, open.offset, tagLength(open.name),
                         QStringLiteral("Тег %1 не закрыт").arg(tagName(open.name)));
    }
    if (!m_rootSeen) {
        if (!m_doctype) {
            m_problems.error(ProblemKind::DocType, 0, 0,
                             QStringLiteral("Нет объявления типа документа <!DOCTYPE wml PUBLIC \"%1\" …>")
                                 .arg(QLatin1String(WmlSchema::publicId)));
        }
        m_problems.error(ProblemKind::Misplaced, end, 0, QStringLiteral("В документе нет элемента <wml>"));
    }
    // Links are resolved only here, so a link to a card later in the deck is found.
    for (const auto &[name, offset] : m_links) {
        if (!m_cardIds.contains(name)) {
            m_problems.error(ProblemKind::MissingCard, offset, qsizetype(name.size()) + 1,
                             QStringLiteral("В колоде нет карточки «%1»").arg(quoted(name)));
        }
    }
}
