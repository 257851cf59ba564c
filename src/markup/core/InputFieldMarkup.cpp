/*
 * Writes one self-closing input element from the five field texts.
 */
#include "markup/core/InputFieldMarkup.h"

namespace InputFieldMarkup {

QString build(const Fields &fields)
{
    // The attribute order is format, name, title, size, maxlength, not the struct's field order.
    return QStringLiteral("<input format=\"") + fields.format + QStringLiteral("\" name=\"") + fields.name
           + QStringLiteral("\" title=\"") + fields.title + QStringLiteral("\" size=\"") + fields.size
           + QStringLiteral("\" maxlength=\"") + fields.maxLength + QStringLiteral("\"/>");
}

} // namespace InputFieldMarkup
