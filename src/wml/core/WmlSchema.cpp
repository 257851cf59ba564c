#include "wml/core/WmlSchema.h"

namespace WmlSchema {

namespace {

using enum ValueType;
using enum Occurs;

// Groups of element names the definition uses again and again.
#define WML_EMPHASIS "em|strong|b|i|u|big|small"
#define WML_FLOW WML_EMPHASIS "|br|img|anchor|a|table"
#define WML_FIELDS WML_FLOW "|select|fieldset|input"
#define WML_TASKS "go|prev|noop|refresh"

constexpr Attribute kCommon[] = {
    {"id", Id, false, {}, {}},
    {"class", Cdata, false, {}, {}},
};
constexpr Attribute kLang = {"xml:lang", Name, false, {}, {}};

constexpr Attribute kNone[1] = {};

// Card events: where the browser goes on entering a card or when its timer ends.
#define WML_CARD_EVENTS                                    \
    {"onenterforward", Href, false, {}, {}},               \
    {"onenterbackward", Href, false, {}, {}},              \
    {"ontimer", Href, false, {}, {}}

constexpr Attribute kCard[] = {
    {"title", Vdata, false, {}, {}},
    {"newcontext", Boolean, false, {}, "false"},
    {"ordered", Boolean, false, {}, "true"},
    WML_CARD_EVENTS,
};
constexpr Attribute kTemplate[] = {WML_CARD_EVENTS};
constexpr Attribute kAccess[] = {
    {"domain", Cdata, false, {}, {}},
    {"path", Cdata, false, {}, {}},
};
constexpr Attribute kMeta[] = {
    {"http-equiv", Cdata, false, {}, {}},
    {"name", Cdata, false, {}, {}},
    {"forua", Boolean, false, {}, {}},
    {"content", Cdata, true, {}, {}},
    {"scheme", Cdata, false, {}, {}},
};
constexpr Attribute kDo[] = {
    {"type", Cdata, true, {}, {}},
    {"label", Vdata, false, {}, {}},
    {"name", Name, false, {}, {}},
    {"optional", Boolean, false, {}, "false"},
};
constexpr Attribute kOnevent[] = {
    {"type", Enum, true, "onpick|onenterforward|onenterbackward|ontimer", {}},
};
constexpr Attribute kGo[] = {
    {"href", Href, true, {}, {}},
    {"sendreferer", Boolean, false, {}, "false"},
    {"method", Enum, false, "post|get", "get"},
    {"enctype", Cdata, false, {}, "application/x-www-form-urlencoded"},
    {"accept-charset", Cdata, false, {}, {}},
};
constexpr Attribute kNameValue[] = {
    {"name", Vdata, true, {}, {}},
    {"value", Vdata, true, {}, {}},
};
constexpr Attribute kSelect[] = {
    {"title", Vdata, false, {}, {}},
    {"name", Name, false, {}, {}},
    {"value", Vdata, false, {}, {}},
    {"iname", Name, false, {}, {}},
    {"ivalue", Vdata, false, {}, {}},
    {"multiple", Boolean, false, {}, "false"},
    {"tabindex", Number, false, {}, {}},
};
constexpr Attribute kTitle[] = {
    {"title", Vdata, false, {}, {}},
};
constexpr Attribute kOption[] = {
    {"value", Vdata, false, {}, {}},
    {"title", Vdata, false, {}, {}},
    {"onpick", Href, false, {}, {}},
};
constexpr Attribute kInput[] = {
    {"name", Name, true, {}, {}},
    {"type", Enum, false, "text|password", "text"},
    {"value", Vdata, false, {}, {}},
    {"format", Cdata, false, {}, {}},
    {"emptyok", Boolean, false, {}, {}},
    {"size", Number, false, {}, {}},
    {"maxlength", Number, false, {}, {}},
    {"tabindex", Number, false, {}, {}},
    {"title", Vdata, false, {}, {}},
    {"accesskey", Vdata, false, {}, {}},
};
constexpr Attribute kTimer[] = {
    {"name", Name, false, {}, {}},
    {"value", VdataNumber, true, {}, {}},
};
constexpr Attribute kImg[] = {
    {"alt", Vdata, true, {}, {}},
    {"src", Href, true, {}, {}},
    {"localsrc", Vdata, false, {}, {}},
    {"vspace", Length, false, {}, "0"},
    {"hspace", Length, false, {}, "0"},
    {"align", Enum, false, "top|middle|bottom", "bottom"},
    {"height", Length, false, {}, {}},
    {"width", Length, false, {}, {}},
};
constexpr Attribute kAnchor[] = {
    {"title", Vdata, false, {}, {}},
    {"accesskey", Vdata, false, {}, {}},
};
constexpr Attribute kA[] = {
    {"href", Href, true, {}, {}},
    {"title", Vdata, false, {}, {}},
    {"accesskey", Vdata, false, {}, {}},
};
constexpr Attribute kTable[] = {
    {"title", Vdata, false, {}, {}},
    {"align", Cdata, false, {}, {}},
    {"columns", Number, true, {}, {}},
};
constexpr Attribute kP[] = {
    {"align", Enum, false, "left|right|center", "left"},
    {"mode", Enum, false, "wrap|nowrap", {}},
};
constexpr Attribute kPre[] = {
    {"xml:space", Fixed, false, "preserve", "preserve"},
};

constexpr Particle kWml[] = {{"head", Optional}, {"template", Optional}, {"card", Some}};
constexpr Particle kCardContent[] = {{"onevent", Any}, {"timer", Optional}, {"do|p|pre", Any}};
constexpr Particle kHead[] = {{"access|meta", Some}};
constexpr Particle kTemplateContent[] = {{"do|onevent", Any}};
constexpr Particle kTask[] = {{WML_TASKS, One}};
constexpr Particle kGoContent[] = {{"postfield|setvar", Any}};
constexpr Particle kSetvars[] = {{"setvar", Any}};
constexpr Particle kOptions[] = {{"optgroup|option", Some}};
constexpr Particle kOptionContent[] = {{"onevent", Any}};
constexpr Particle kFieldset[] = {{WML_FIELDS "|do", Any}};
constexpr Particle kAnchorContent[] = {{"br|img|go|prev|refresh", Any}};
constexpr Particle kAContent[] = {{"br|img", Any}};
constexpr Particle kRows[] = {{"tr", Some}};
constexpr Particle kCells[] = {{"td", Some}};
constexpr Particle kCellContent[] = {{WML_EMPHASIS "|br|img|anchor|a", Any}};
constexpr Particle kFlow[] = {{WML_FLOW, Any}};
constexpr Particle kPContent[] = {{WML_FIELDS "|do", Any}};
constexpr Particle kPreContent[] = {{"a|anchor|do|br|i|b|em|strong|u|input|select", Any}};

constexpr std::span<const Particle> kEmpty;
constexpr std::span<const Attribute> kNoAttributes = std::span(kNone).first(0);

constexpr Element kElements[] = {
    {"wml", false, kWml, kNoAttributes, true},
    {"head", false, kHead, kNoAttributes, false},
    {"template", false, kTemplateContent, kTemplate, false},
    {"access", false, kEmpty, kAccess, false},
    {"meta", false, kEmpty, kMeta, false},
    {"card", false, kCardContent, kCard, true},
    {"do", false, kTask, kDo, true},
    {"onevent", false, kTask, kOnevent, false},
    {"go", false, kGoContent, kGo, false},
    {"prev", false, kSetvars, kNoAttributes, false},
    {"refresh", false, kSetvars, kNoAttributes, false},
    {"noop", false, kEmpty, kNoAttributes, false},
    {"postfield", false, kEmpty, kNameValue, false},
    {"setvar", false, kEmpty, kNameValue, false},
    {"select", false, kOptions, kSelect, true},
    {"optgroup", false, kOptions, kTitle, true},
    {"option", true, kOptionContent, kOption, true},
    {"input", false, kEmpty, kInput, true},
    {"fieldset", true, kFieldset, kTitle, true},
    {"timer", false, kEmpty, kTimer, false},
    {"img", false, kEmpty, kImg, true},
    {"anchor", true, kAnchorContent, kAnchor, true},
    {"a", true, kAContent, kA, true},
    {"table", false, kRows, kTable, true},
    {"tr", false, kCells, kNoAttributes, false},
    {"td", true, kCellContent, kNoAttributes, true},
    {"em", true, kFlow, kNoAttributes, true},
    {"strong", true, kFlow, kNoAttributes, true},
    {"b", true, kFlow, kNoAttributes, true},
    {"i", true, kFlow, kNoAttributes, true},
    {"u", true, kFlow, kNoAttributes, true},
    {"big", true, kFlow, kNoAttributes, true},
    {"small", true, kFlow, kNoAttributes, true},
    {"p", true, kPContent, kP, true},
    {"br", false, kEmpty, kNoAttributes, false},
    {"pre", true, kPreContent, kPre, false},
};

constexpr std::string_view kEntities = "quot|amp|apos|lt|gt|nbsp|shy";

#undef WML_EMPHASIS
#undef WML_FLOW
#undef WML_FIELDS
#undef WML_TASKS
#undef WML_CARD_EVENTS

} // namespace

std::span<const Element> elements() { return kElements; }

const Element *element(std::string_view name)
{
    for (const Element &e : kElements) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

const Attribute *attribute(const Element &element, std::string_view name)
{
    for (const Attribute &a : element.attributes) {
        if (a.name == name)
            return &a;
    }
    for (const Attribute &a : kCommon) {
        if (a.name == name)
            return &a;
    }
    return element.lang && name == kLang.name ? &kLang : nullptr;
}

std::span<const Attribute> commonAttributes() { return kCommon; }
const Attribute &langAttribute() { return kLang; }

bool listHas(std::string_view list, std::string_view name)
{
    while (!list.empty()) {
        const auto bar = list.find('|');
        if (list.substr(0, bar) == name)
            return true;
        if (bar == std::string_view::npos)
            break;
        list.remove_prefix(bar + 1);
    }
    return false;
}

bool isEntity(std::string_view name) { return listHas(kEntities, name); }

} // namespace WmlSchema
