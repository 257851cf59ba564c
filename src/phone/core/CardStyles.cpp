/*
 * Small maps from WML markup to screen properties: which characters count as white space, the
 * style bit of a tag, and a paragraph's alignment.
 */
#include "phone/core/CardStyles.h"

#include <utility>

namespace phone {

// The no-break space from &nbsp; is not among these, so it never collapses.
bool isSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

unsigned styleOf(std::string_view name)
{
    static constexpr std::pair<std::string_view, Style> kStyles[] = {
        {"b", Bold},  {"i", Italic}, {"u", Underline},    {"big", Big},
        {"small", Small}, {"em", Emphasis}, {"strong", Strong},
    };
    for (const auto &[tag, style] : kStyles) {
        if (tag == name)
            return style;
    }
    return Plain;
}

Align alignOf(const QString &value)
{
    if (value == u"center")
        return Align::Center;
    return value == u"right" ? Align::Right : Align::Left;
}

} // namespace phone
