#pragma once

#include <QString>

#include <span>
#include <string_view>

// WML 1.1, 1.2 and 1.3 as data: every element, what it may contain and in
// what order, its attributes with their types, the required ones and the
// defaults, each marked with the version that brought it. Written for this
// program from the public definitions of the three versions; the checker,
// the completion and the reference are all driven by it.
namespace WmlSchema {

// In order: a later version has everything of an earlier one.
enum class Version { Wml11, Wml12, Wml13 };

// "WML 1.2".
QString versionName(Version version);

enum class ValueType {
    Cdata,        // any text
    Vdata,        // text that may hold variable references
    Href,         // an address with variables; "#name" names a card of the deck
    Number,       // decimal digits
    VdataNumber,  // decimal digits, or variable references
    Length,       // pixels or a percentage: "12" or "50%"
    Boolean,      // "true" or "false"
    Enum,         // one of `values`
    Id,           // a name no other element of the deck has
    Name,         // a name token, such as a variable's name
    Fixed,        // exactly `values`
};

struct Attribute {
    std::string_view name;
    ValueType type;
    bool required;
    std::string_view values;        // Enum and Fixed: the choices, separated by '|'
    std::string_view defaultValue;  // empty when the definition gives none
    Version since = Version::Wml11;
};

enum class Occurs { One, Optional, Any, Some };  // 1, ?, * and +

// One step of a content model: one of `names`, `occurs` times.
struct Particle {
    std::string_view names;  // alternatives, separated by '|'
    Occurs occurs;
};

struct Element {
    std::string_view name;
    bool text;                              // may hold character data
    std::span<const Particle> content;      // the steps in order; none and no text: always empty
    std::span<const Attribute> attributes;  // its own, besides the common ones
    bool lang;                              // takes xml:lang
    Version since = Version::Wml11;
    std::string_view summary = {};          // one line in Russian, for the reference
};

inline constexpr std::string_view publicId = "-//WAPFORUM//DTD WML 1.2//EN";
inline constexpr std::string_view systemId = "http://www.wapforum.org/DTD/wml12.dtd";
inline constexpr std::string_view rootName = "wml";

// Elements of every version; those of a later one carry its `since`.
std::span<const Element> elements();
// The element of that name in any version, or nullptr when WML has none.
const Element *element(std::string_view name);
// The element of that name in `version`, or nullptr.
const Element *element(std::string_view name, Version version);
// The attribute of that name an element takes (its own, id, class, xml:lang)
// in any version, or nullptr.
const Attribute *attribute(const Element &element, std::string_view name);
// The same in `version`.
const Attribute *attribute(const Element &element, std::string_view name, Version version);

// What a document type declaration's public identifier says.
struct DocType {
    Version version = Version::Wml12;  // the rules to check by
    bool known = false;                // one of the WAP Forum's own identifiers
    bool vendor = false;               // another publisher's "…//DTD WML 1.x//…"
};
DocType docType(std::string_view publicIdentifier);
// The WAP Forum's identifier of a version.
std::string_view publicIdOf(Version version);
// id and class, which every element takes.
std::span<const Attribute> commonAttributes();
const Attribute &langAttribute();

// Whether `name` is one of the '|'-separated `list`.
bool listHas(std::string_view list, std::string_view name);
// The named character entities WML defines.
bool isEntity(std::string_view name);
// Their names, separated by '|'.
std::string_view entityNames();

} // namespace WmlSchema
