#pragma once

#include <QFont>

namespace FormFont {
// The face the program's forms were laid out for: "MS Sans Serif" 11 pixels
// high, here the metric-compatible sans face (Liberation Sans, Arial-wide).
// The desktop's larger default would clip captions at their designed sizes.
QFont standard();
}
