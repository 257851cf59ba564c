/*
 * Writes a complete card named MainCard. Its ontimer points at the chosen page, and its timer
 * element carries the spin box text as its value.
 */
#include "markup/core/TimerMarkup.h"

namespace TimerMarkup {

QString build(const TimerFields &fields)
{
    return QStringLiteral("<card id=\"MainCard\" ontimer=\"") + fields.page + QStringLiteral("\">\r\n")
        + QStringLiteral("<timer value=\"") + fields.value + QStringLiteral("\"/>\r\n")
        + QStringLiteral("</card>");
}

} // namespace TimerMarkup
