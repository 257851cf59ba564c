/*
 * Maps each Alignment value to its attribute spelling; any value outside the three cases gives an
 * empty string.
 */
#include "wml/core/Alignment.h"

QString alignmentName(Alignment align)
{
    switch (align) {
    case Alignment::Left:
        return QStringLiteral("left");
    case Alignment::Center:
        return QStringLiteral("center");
    case Alignment::Right:
        return QStringLiteral("right");
    }
    return {};
}
