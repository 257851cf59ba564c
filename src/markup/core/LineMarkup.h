#pragma once

#include "wml/core/Alignment.h"

#include <QString>

// The horizontal line dialog's fields as the user left them.
struct LineFields {
    QString width;   // the spin boxes' displayed texts
    QString height;
    Alignment align = Alignment::Left;
    QString color;   // the colour's English name
};

namespace LineMarkup {

// One hr opening tag, without a closing slash.
QString build(const LineFields &fields);

} // namespace LineMarkup
