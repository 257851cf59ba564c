/*
 * Holds the WML table as constexpr data. Each element row gives its name, its content as an
 * ordered list of particles, its attributes, the version that introduced it and a summary, and
 * each attribute gives its type, whether it is required, its allowed values and its default.
 * Lookups are linear scans by name, and the versioned overloads of element and attribute wrap the
 * plain ones, hiding entries newer than the version asked for. docType maps a public identifier to
 * a version, and listHas tests whether a name is in the bar-separated lists used for particles,
 * enumerations and entities.
 */
#include "wml/core/WmlSchema.h"

namespace WmlSchema {

namespace {

using enum ValueType;
using enum Occurs;
using enum Version;

// Groups of element names the definition uses again and again.
#define WML_EMPHASIS "em|strong|b|i|u|big|small"
// The groups build on each other by string concatenation: the flow group is the emphasis names
// plus br, img, anchor, a and table, and the fields group adds select, fieldset and input.
#define WML_FLOW WML_EMPHASIS "|br|img|anchor|a|table"
#define WML_FIELDS WML_FLOW "|select|fieldset|input"
#define WML_TASKS "go|prev|noop|refresh"

// id and class are allowed on every element. Lookup, completion and the reference add them after
// each element's own list.
constexpr Attribute kCommon[] = {
    {"id", Id, false, {}, {}},
    {"class", Cdata, false, {}, {}},
};
// xml:lang is offered only for elements whose row allows it.
constexpr Attribute kLang = {"xml:lang", Name, false, {}, {}};

// kNoAttributes below is an empty span taken from this array.
constexpr Attribute kNone[1] = {};

// Card events: where the browser goes on entering a card or when its timer ends.
#define WML_CARD_EVENTS                                    \
    {"onenterforward", Href, false, {}, {}},               \
    {"onenterbackward", Href, false, {}, {}},              \
    {"ontimer", Href, false, {}, {}}

// newcontext defaults to false and ordered to true. The three event attributes come from the macro
// that template shares.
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
// type is required for do; label, name and optional are not.
constexpr Attribute kDo[] = {
    {"type", Cdata, true, {}, {}},
    {"label", Vdata, false, {}, {}},
    {"name", Name, false, {}, {}},
    {"optional", Boolean, false, {}, "false"},
};
// onevent's type must be one of the four events, and completion offers exactly these.
constexpr Attribute kOnevent[] = {
    {"type", Enum, true, "onpick|onenterforward|onenterbackward|ontimer", {}},
};
// enctype exists from 1.2 and cache-control from 1.3. In an older deck the versioned lookup does
// not find them and completion does not offer them.
constexpr Attribute kGo[] = {
    {"href", Href, true, {}, {}},
    {"sendreferer", Boolean, false, {}, "false"},
    {"method", Enum, false, "post|get", "get"},
    {"enctype", Cdata, false, {}, "application/x-www-form-urlencoded", Wml12},
    {"accept-charset", Cdata, false, {}, {}},
    {"cache-control", Enum, false, "no-cache", {}, Wml13},
};
// postfield and setvar share this list, and both name and value are required.
constexpr Attribute kNameValue[] = {
    {"name", Vdata, true, {}, {}},
    {"value", Vdata, true, {}, {}},
};
// select takes both name and iname, and variablesOf reads either as a variable the deck sets.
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
// An input must have a name; type is text or password and defaults to text.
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
    {"accesskey", Vdata, false, {}, {}, Wml12},
};
// A timer's value is required and may be a number or a variable reference.
constexpr Attribute kTimer[] = {
    {"name", Name, false, {}, {}},
    {"value", VdataNumber, true, {}, {}},
};
// img needs both alt and src; spacing defaults to 0 and alignment to bottom.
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
    {"accesskey", Vdata, false, {}, {}, Wml12},
};
constexpr Attribute kA[] = {
    {"href", Href, true, {}, {}},
    {"title", Vdata, false, {}, {}},
    {"accesskey", Vdata, false, {}, {}, Wml12},
};
constexpr Attribute kTable[] = {
    {"title", Vdata, false, {}, {}},
    {"align", Cdata, false, {}, {}},
    {"columns", Number, true, {}, {}},
};
// Paragraph alignment defaults to left; mode has no default.
constexpr Attribute kP[] = {
    {"align", Enum, false, "left|right|center", "left"},
    {"mode", Enum, false, "wrap|nowrap", {}},
};
// pre has a single fixed attribute, so completion offers "preserve" as its only value.
constexpr Attribute kPre[] = {
    {"xml:space", Fixed, false, "preserve", "preserve"},
};

// Particles give content in order, each with how often it may occur: a deck is an optional head,
// an optional template, then one or more cards.
constexpr Particle kWml[] = {{"head", Optional}, {"template", Optional}, {"card", Some}};
// A card holds its event handlers first, then at most one timer, then any mix of do, p and pre.
constexpr Particle kCardContent[] = {{"onevent", Any}, {"timer", Optional}, {"do|p|pre", Any}};
constexpr Particle kHead[] = {{"access|meta", Some}};
constexpr Particle kTemplateContent[] = {{"do|onevent", Any}};
// do and onevent each hold exactly one task.
constexpr Particle kTask[] = {{WML_TASKS, One}};
constexpr Particle kGoContent[] = {{"postfield|setvar", Any}};
constexpr Particle kSetvars[] = {{"setvar", Any}};
constexpr Particle kOptions[] = {{"optgroup|option", Some}};
constexpr Particle kOptionContent[] = {{"onevent", Any}};
constexpr Particle kFieldset[] = {{WML_FIELDS "|do", Any}};
// anchor holds br, img and the go, prev and refresh tasks; noop is not among them.
constexpr Particle kAnchorContent[] = {{"br|img|go|prev|refresh", Any}};
constexpr Particle kAContent[] = {{"br|img", Any}};
constexpr Particle kRows[] = {{"tr", Some}};
constexpr Particle kCells[] = {{"td", Some}};
constexpr Particle kCellContent[] = {{WML_EMPHASIS "|br|img|anchor|a", Any}};
constexpr Particle kFlow[] = {{WML_FLOW, Any}};
constexpr Particle kPContent[] = {{WML_FIELDS "|do", Any}};
// pre's content is its own list: unlike p it has no img, table, big, small or fieldset.
constexpr Particle kPreContent[] = {{"a|anchor|do|br|i|b|em|strong|u|input|select", Any}};

// kEmpty is the content of elements that hold no elements. Unless the element holds text, the
// reference calls it empty.
constexpr std::span<const Particle> kEmpty;
constexpr std::span<const Attribute> kNoAttributes = std::span(kNone).first(0);

// The order here is the order of the reference page and of the linear lookups. pre is the only one
// of the 36 rows added after 1.1, so a 1.1 lookup hides it.
constexpr Element kElements[] = {
    {"wml", false, kWml, kNoAttributes, true, Wml11, "колода: корневой элемент, в нём заголовок, шаблон и карточки"},
    {"head", false, kHead, kNoAttributes, false, Wml11, "заголовок колоды: сведения о доступе и метаданные"},
    {"template", false, kTemplateContent, kTemplate, false, Wml11, "шаблон: кнопки и события, общие для всех карточек колоды"},
    {"access", false, kEmpty, kAccess, false, Wml11, "ограничивает, с каких адресов можно перейти в колоду"},
    {"meta", false, kEmpty, kMeta, false, Wml11, "метаданные колоды для шлюза и телефона"},
    {"card", false, kCardContent, kCard, true, Wml11, "карточка: один экран колоды"},
    {"do", false, kTask, kDo, true, Wml11, "программная кнопка телефона и её действие"},
    {"onevent", false, kTask, kOnevent, false, Wml11, "обработчик события карточки или пункта списка"},
    {"go", false, kGoContent, kGo, false, Wml11, "переход по адресу, с передачей полей формы"},
    {"prev", false, kSetvars, kNoAttributes, false, Wml11, "возврат к предыдущей карточке"},
    {"refresh", false, kSetvars, kNoAttributes, false, Wml11, "обновление карточки с новыми значениями переменных"},
    {"noop", false, kEmpty, kNoAttributes, false, Wml11, "пустое действие: отменяет действие шаблона"},
    {"postfield", false, kEmpty, kNameValue, false, Wml11, "поле, отправляемое при переходе"},
    {"setvar", false, kEmpty, kNameValue, false, Wml11, "присваивает значение переменной"},
    {"select", false, kOptions, kSelect, true, Wml11, "список выбора"},
    {"optgroup", false, kOptions, kTitle, true, Wml11, "группа пунктов списка"},
    {"option", true, kOptionContent, kOption, true, Wml11, "пункт списка"},
    {"input", false, kEmpty, kInput, true, Wml11, "поле ввода текста"},
    {"fieldset", true, kFieldset, kTitle, true, Wml11, "группа полей ввода"},
    {"timer", false, kEmpty, kTimer, false, Wml11, "таймер карточки, в десятых долях секунды"},
    {"img", false, kEmpty, kImg, true, Wml11, "картинка"},
    {"anchor", true, kAnchorContent, kAnchor, true, Wml11, "ссылка с действием внутри (go, prev, refresh)"},
    {"a", true, kAContent, kA, true, Wml11, "ссылка на адрес"},
    {"table", false, kRows, kTable, true, Wml11, "таблица"},
    {"tr", false, kCells, kNoAttributes, false, Wml11, "строка таблицы"},
    {"td", true, kCellContent, kNoAttributes, true, Wml11, "ячейка таблицы"},
    {"em", true, kFlow, kNoAttributes, true, Wml11, "выделенный текст"},
    {"strong", true, kFlow, kNoAttributes, true, Wml11, "сильно выделенный текст"},
    {"b", true, kFlow, kNoAttributes, true, Wml11, "полужирный текст"},
    {"i", true, kFlow, kNoAttributes, true, Wml11, "курсив"},
    {"u", true, kFlow, kNoAttributes, true, Wml11, "подчёркнутый текст"},
    {"big", true, kFlow, kNoAttributes, true, Wml11, "крупный текст"},
    {"small", true, kFlow, kNoAttributes, true, Wml11, "мелкий текст"},
    {"p", true, kPContent, kP, true, Wml11, "абзац"},
    {"br", false, kEmpty, kNoAttributes, false, Wml11, "перевод строки"},
    {"pre", true, kPreContent, kPre, false, Wml12, "текст с сохранёнными пробелами и переводами строк"},
};

// The five predefined XML entities plus nbsp and shy; numeric references are not in this list.
constexpr std::string_view kEntities = "quot|amp|apos|lt|gt|nbsp|shy";

#undef WML_EMPHASIS
#undef WML_FLOW
#undef WML_FIELDS
#undef WML_TASKS
#undef WML_CARD_EVENTS

} // namespace

QString versionName(Version version)
{
    switch (version) {
    case Wml11: return QStringLiteral("WML 1.1");
    case Wml12: return QStringLiteral("WML 1.2");
    case Wml13: return QStringLiteral("WML 1.3");
    }
    return {};
}

std::span<const Element> elements() { return kElements; }

// Returns null both for an unknown name and for an element newer than the version, so callers
// treat both alike.
const Element *element(std::string_view name, Version version)
{
    const Element *e = element(name);
    return e && e->since <= version ? e : nullptr;
}

const Attribute *attribute(const Element &element, std::string_view name, Version version)
{
    const Attribute *a = attribute(element, name);
    return a && a->since <= version ? a : nullptr;
}

// 1.2's identifier is the header constant publicId, which the fallback after the switch also
// returns.
std::string_view publicIdOf(Version version)
{
    switch (version) {
    case Wml11: return "-//WAPFORUM//DTD WML 1.1//EN";
    case Wml12: return publicId;
    case Wml13: return "-//WAPFORUM//DTD WML 1.3//EN";
    }
    return publicId;
}

// An exact identifier returns its version with the first flag set. Another publisher's name of the
// form -//…//DTD WML 1.x//EN returns it with the second flag set. Anything else returns a
// default-constructed DocType.
DocType docType(std::string_view id)
{
    for (const Version v : {Wml11, Wml12, Wml13}) {
        if (id == publicIdOf(v))
            return {v, true, false};
    }
    // Browser makers published their own names for the same DTDs ("-//PHONE.COM//DTD WML 1.1//EN").
    for (const auto &[suffix, v] : {std::pair{std::string_view("//DTD WML 1.1//EN"), Wml11},
                                    std::pair{std::string_view("//DTD WML 1.2//EN"), Wml12},
                                    std::pair{std::string_view("//DTD WML 1.3//EN"), Wml13}}) {
        if (id.starts_with("-//") && id.ends_with(suffix))
            return {v, false, true};
    }
    return {};
}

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
    // The element's own attributes are searched before the common ones, so an own entry would win
    // over a common one of the same name.
    for (const Attribute &a : element.attributes) {
        if (a.name == name)
            return &a;
    }
    for (const Attribute &a : kCommon) {
        if (a.name == name)
            return &a;
    }
    // xml:lang is found only on elements whose row allows it.
    return element.lang && name == kLang.name ? &kLang : nullptr;
}

std::span<const Attribute> commonAttributes() { return kCommon; }
const Attribute &langAttribute() { return kLang; }

// Compares whole names between bars, so "a" matches in "b|a" but not in "anchor"; an empty list
// matches nothing.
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
std::string_view entityNames() { return kEntities; }

} // namespace WmlSchema
