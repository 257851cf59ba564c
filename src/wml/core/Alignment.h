#pragma once

#include <QString>

// Horizontal alignment of a paragraph, line or table.
enum class Alignment { Left, Center, Right };

// The value of an align attribute: "left", "center" or "right".
QString alignmentName(Alignment align);
