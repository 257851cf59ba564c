#include "markup/core/LineMarkup.h"

namespace LineMarkup {

QString build(const LineFields &fields)
{
    // Only "color" has blanks around its equals sign: that is the established output.
    return QStringLiteral("<hr width=\"") + fields.width + QStringLiteral("\" size=\"") + fields.height
        + QStringLiteral("\" align=\"") + alignmentName(fields.align) + QStringLiteral("\" color = \"") + fields.color
        + QStringLiteral("\">");
}

} // namespace LineMarkup
