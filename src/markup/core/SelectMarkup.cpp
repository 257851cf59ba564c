/*
 * Builds the select element text from the drop-down dialog's fields, with one option line per
 * entry of fields.options.
 */
#include "markup/core/SelectMarkup.h"

namespace SelectMarkup {

QString build(const Fields &fields)
{
    QString markup = QStringLiteral("<select name=\"") + fields.name + QStringLiteral("\" title=\"") + fields.title
                     + QStringLiteral("\">\r\n");
    // An empty options list yields the opening line followed directly by </select>.
    for (const Option &option : fields.options)
        markup += QStringLiteral("<option value=\"") + option.value + QStringLiteral("\">") + option.text
                  + QStringLiteral("</option>\r\n");
    return markup + QStringLiteral("</select>");
}

} // namespace SelectMarkup
