#pragma once

#include <span>
#include <string_view>

// WML 1.2 as data: every element, what it may contain and in what order, its
// attributes with their types, the required ones and the defaults. Written
// for this program from the public WML 1.2 definition; the checker, the
// completion and the reference are all driven by it.
namespace WmlSchema {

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
};

inline constexpr std::string_view publicId = "-//WAPFORUM//DTD WML 1.2//EN";
inline constexpr std::string_view systemId = "http://www.wapforum.org/DTD/wml12.dtd";
inline constexpr std::string_view rootName = "wml";

std::span<const Element> elements();
// The element of that name, or nullptr when WML 1.2 has none.
const Element *element(std::string_view name);
// The attribute of that name an element takes (its own, id, class, xml:lang), or nullptr.
const Attribute *attribute(const Element &element, std::string_view name);
// id and class, which every element takes.
std::span<const Attribute> commonAttributes();
const Attribute &langAttribute();

// Whether `name` is one of the '|'-separated `list`.
bool listHas(std::string_view list, std::string_view name);
// The named character entities WML defines.
bool isEntity(std::string_view name);

} // namespace WmlSchema
