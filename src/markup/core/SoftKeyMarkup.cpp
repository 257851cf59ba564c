/*
 * Builds the soft-key do element from a label and a link, pasting both texts in unchanged.
 */
#include "markup/core/SoftKeyMarkup.h"

namespace SoftKeyMarkup {

QString build(const Fields &fields)
{
    return QStringLiteral("<do type=\"accept\" label=\"") + fields.label + QStringLiteral("\">\r\n<go href=\"")
           + fields.link + QStringLiteral("\"/>\r\n</do>");
}

} // namespace SoftKeyMarkup
