/*
 * Offers what may be typed at a place in a deck by looking back only as far as needed. at reads
 * the partial name before the place and picks a case from what precedes it. "$(" gives the
 * variables the deck sets, and "&" gives entity names. Inside an open start tag it gives element
 * names from the parent's content, an attribute's values, or the attributes not yet written. Every
 * list passes through finish, which keeps the words that start with the typed prefix and sorts
 * them. versionOf reads the deck's version from its document type.
 */
#include "wml/core/WmlCompletion.h"

#include "wml/core/DeckScanner.h"

#include <algorithm>
#include <unordered_set>

namespace WmlCompletion {

namespace {

using WmlSchema::Version;

QString word(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The name characters just before `place`.
std::size_t nameBefore(std::string_view text, std::size_t place)
{
    // Walks back over name characters only; at place 0, or right after a space, it returns place
    // itself, which gives an empty prefix.
    std::size_t start = place;
    while (start > 0 && isNameChar(static_cast<unsigned char>(text[start - 1])))
        --start;
    return start;
}

QStringList split(std::string_view list)
{
    QStringList words;
    while (!list.empty()) {
        // A trailing bar adds no empty word, because the loop stops once the rest is empty; an
        // empty list gives no words.
        const auto bar = list.find('|');
        words << word(list.substr(0, bar));
        if (bar == std::string_view::npos)
            break;
        list.remove_prefix(bar + 1);
    }
    return words;
}

// The element open at `end`: the tags before it are walked back, each end
// tag passing over its start tag.
std::string_view parentAt(std::string_view text, std::size_t end)
{
    int depth = 0;
    for (std::size_t lt = end; lt > 0;) {
        lt = text.rfind('<', lt - 1);
        if (lt == std::string_view::npos)
            break;
        // The tag's text runs to its '>' or to end, whichever comes first, so a tag still being
        // typed is cut at the place.
        const std::string_view rest = text.substr(lt, std::min<std::size_t>(text.find('>', lt), end) - lt);
        if (rest.size() < 2 || rest[1] == '!' || rest[1] == '?' || rest.ends_with('/'))
            continue;  // a comment, a declaration, an empty element
        // An end tag raises the depth, so the matching start tag met further back is passed over.
        if (rest[1] == '/') {
            ++depth;
            continue;
        }
        // For example, in "<card><p>x</p><" the walk meets "</p" (depth 1), skips "<p>" (depth
        // back to 0) and returns "card".
        if (depth-- > 0)
            continue;
        std::size_t name = 1;
        while (name < rest.size() && isNameChar(static_cast<unsigned char>(rest[name])))
            ++name;
        return rest.substr(1, name - 1);
    }
    // No open element means the top of the deck, which elementsIn answers with the root alone.
    return {};
}

QStringList elementsIn(std::string_view parent, Version version)
{
    if (parent.empty())
        return {QString::fromLatin1(WmlSchema::rootName.data(), qsizetype(WmlSchema::rootName.size()))};
    const WmlSchema::Element *e = WmlSchema::element(parent, version);
    QStringList words;
    if (!e)
        return words;
    for (const WmlSchema::Particle &p : e->content) {
        for (const QString &name : split(p.names)) {
            // A name that is not in this version is left out, such as pre in a 1.1 card. Each name
            // is offered once, even if several particles list it.
            if (WmlSchema::element(name.toStdString(), version) && !words.contains(name))
                words << name;
        }
    }
    return words;
}

// A start tag from its "<" up to the place: the element's name, the attributes written.
struct OpenTag {
    std::string_view name;
    std::vector<std::string_view> written;
    std::string_view valueOf;  // the attribute whose quotes hold the place, if any
    bool inName = false;       // the place is in the element's name
};

OpenTag readTag(std::string_view tag)
{
    OpenTag open;
    std::size_t i = 1;
    while (i < tag.size() && isNameChar(static_cast<unsigned char>(tag[i])))
        ++i;
    open.name = tag.substr(1, i - 1);
    // If the name runs to the end of the given text, the place is still inside it, as in "<ca".
    open.inName = i == tag.size();
    while (i < tag.size()) {
        // Spaces, a '/' or a stray byte cannot start a name, so they are stepped over one byte at
        // a time.
        if (!isNameStart(static_cast<unsigned char>(tag[i]))) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < tag.size() && isNameChar(static_cast<unsigned char>(tag[i])))
            ++i;
        const std::string_view name = tag.substr(start, i - start);
        open.written.push_back(name);
        // Spaces and '=' are skipped together, so name = "x" still pairs the value with its name.
        while (i < tag.size() && (tag[i] == ' ' || tag[i] == '=' || tag[i] == '\t' || tag[i] == '\r' || tag[i] == '\n'))
            ++i;
        if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
            const auto close = tag.find(tag[i], i + 1);
            // A quote with no closing quote before the place means the place is inside this value,
            // and reading stops there.
            if (close == std::string_view::npos) {
                open.valueOf = name;
                return open;
            }
            i = close + 1;
        }
    }
    return open;
}

QStringList attributesOf(const OpenTag &tag, Version version)
{
    const WmlSchema::Element *e = WmlSchema::element(tag.name, version);
    QStringList words;
    if (!e)
        return words;
    const auto add = [&](const WmlSchema::Attribute &a) {
        // Attributes newer than the version, and those already written, are left out. The
        // element's own come first, then the common ones, then xml:lang where allowed.
        if (a.since <= version && std::find(tag.written.begin(), tag.written.end(), a.name) == tag.written.end())
            words << word(a.name);
    };
    std::for_each(e->attributes.begin(), e->attributes.end(), add);
    for (const WmlSchema::Attribute &a : WmlSchema::commonAttributes())
        add(a);
    if (e->lang)
        add(WmlSchema::langAttribute());
    return words;
}

QStringList valuesOf(const OpenTag &tag, Version version)
{
    const WmlSchema::Element *e = WmlSchema::element(tag.name, version);
    const WmlSchema::Attribute *a = e ? WmlSchema::attribute(*e, tag.valueOf, version) : nullptr;
    if (!a)
        return {};
    // Only enumerations, fixed values and booleans have a closed set of values; every other type
    // gives no choices.
    switch (a->type) {
    case WmlSchema::ValueType::Enum:
    case WmlSchema::ValueType::Fixed: return split(a->values);
    case WmlSchema::ValueType::Boolean: return {QStringLiteral("false"), QStringLiteral("true")};
    default: return {};
    }
}

// The names the deck gives variables: setvar, input, select and timer.
QStringList variablesOf(std::string_view text)
{
    std::unordered_set<std::string_view> names;
    // Finds each literal name=" in the deck. A hit counts only if the nearest '<' before it opens
    // setvar, input, select or timer with no '>' in between, so the attribute belongs to that
    // start tag.
    for (std::size_t at = text.find("name=\""); at != std::string_view::npos; at = text.find("name=\"", at + 6)) {
        const auto lt = text.rfind('<', at);
        if (lt == std::string_view::npos)
            continue;
        const std::string_view tag = text.substr(lt + 1, at - lt - 1);
        const bool sets = tag.starts_with("setvar") || tag.starts_with("input") || tag.starts_with("select")
            || tag.starts_with("timer");
        // "name" itself, or a select's "iname".
        const char before = at > 0 ? text[at - 1] : ' ';
        // The byte before must be whitespace or 'i', which admits name= and iname= but not other
        // names ending in "name".
        if (!sets || tag.find('>') != std::string_view::npos
            || (before != ' ' && before != 'i' && before != '\t' && before != '\n' && before != '\r'))
            continue;
        const auto close = text.find('"', at + 6);
        // No closing quote here means no later name=" exists either, since that would contain a
        // quote.
        if (close == std::string_view::npos)
            break;
        const std::string_view name = text.substr(at + 6, close - at - 6);
        // Values holding '$' are references, not names. The set drops duplicates, and finish sorts
        // away its arbitrary order.
        if (!name.empty() && name.find('$') == std::string_view::npos)
            names.insert(name);
    }
    QStringList words;
    words.reserve(qsizetype(names.size()));
    for (const std::string_view name : names)
        words << word(name);
    return words;
}

// The words that begin with what was typed, sorted.
Choices finish(std::string_view typed, QStringList words)
{
    const QString prefix = word(typed);
    words.removeIf([&](const QString &w) { return !w.startsWith(prefix); });
    words.sort();
    // The typed length is in bytes, as Choices::typed counts it. The prefix test is
    // case-sensitive.
    return {qsizetype(typed.size()), words};
}

} // namespace

Version versionOf(std::string_view text)
{
    const auto doctype = text.find("<!DOCTYPE");
    // Only a document type within the first 4096 bytes counts. Without one, or without a closed
    // quoted identifier, 1.2 is assumed.
    if (doctype == std::string_view::npos || doctype > 4096)
        return Version::Wml12;
    const auto open = text.find_first_of("\"'", doctype);
    // The first quote after DOCTYPE opens the public identifier, and the same quote character
    // closes it.
    const auto close = open == std::string_view::npos ? open : text.find(text[open], open + 1);
    if (close == std::string_view::npos)
        return Version::Wml12;
    return WmlSchema::docType(text.substr(open + 1, close - open - 1)).version;
}

Choices at(std::string_view text, qsizetype place, Version version)
{
    // A place outside the text acts as the text's start or end.
    const auto here = std::size_t(std::clamp<qsizetype>(place, 0, qsizetype(text.size())));
    const std::size_t start = nameBefore(text, here);
    const std::string_view typed = text.substr(start, here - start);
    // Variables and entities come first because they occur in text as well as in tags. For
    // example, "$(us" offers the variables starting with "us".
    if (start >= 2 && text.substr(start - 2, 2) == "$(")
        return finish(typed, variablesOf(text));
    if (start >= 1 && text[start - 1] == '&')
        return finish(typed, split(WmlSchema::entityNames()));
    const auto lt = text.rfind('<', here == 0 ? 0 : here - 1);
    // At place 0 nothing can come before the place, and without a '<' the place is in text.
    if (lt == std::string_view::npos || here == 0)
        return {};
    const std::string_view tag = text.substr(lt, here - lt);
    // A '>' between the '<' and the place means the tag is already closed and the place is in
    // text. End tags, comments, declarations and processing instructions get no choices.
    if (tag.find('>') != std::string_view::npos || tag.starts_with("</") || tag.starts_with("<!") || tag.starts_with("<?"))
        return {};
    const OpenTag open = readTag(tag);
    // While the element's name is typed, the choices are what its parent may hold, so parentAt
    // walks back from this '<'.
    if (open.inName)
        return finish(typed, elementsIn(parentAt(text, lt), version));
    if (!open.valueOf.empty())
        return finish(typed, valuesOf(open, version));
    if (text[here - 1] == '"' || text[here - 1] == '\'')
        return {};  // a value just closed: the user goes on as they like
    // Typing an attribute's name: the one being typed is not yet "written".
    OpenTag others = open;
    // readTag counted the partial name as written. Without this step, "<go href" with the place at
    // its end would not offer href.
    if (!typed.empty() && !others.written.empty())
        others.written.pop_back();
    return finish(typed, attributesOf(others, version));
}

} // namespace WmlCompletion
