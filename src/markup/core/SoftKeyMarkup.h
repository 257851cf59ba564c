#pragma once

#include <QString>

// The do element written by the soft-key button dialog.
namespace SoftKeyMarkup {

struct Fields {
    QString label;
    QString link;
};

// Three lines joined by CR LF, no break after the last:
// <do type="accept" label="..">, <go href=".."/>, </do>.
QString build(const Fields &fields);

} // namespace SoftKeyMarkup
