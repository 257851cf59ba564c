/*
 * Turns the image dialog's fields into one img element string. The enum chooses which field
 * becomes the src. Each text is inserted exactly as given.
 */
#include "markup/core/PictureMarkup.h"

namespace PictureMarkup {

QString build(const PictureFields &fields)
{
    using Source = PictureFields::Source;
    // Only the chosen source's fields and the alternative text are read. For example, Address
    // ignores file, name, width, height and color.
    switch (fields.source) {
    case Source::File:
        return QStringLiteral("<img src=\"") + fields.file + QStringLiteral("\" alt=\"") + fields.alt
            + QStringLiteral("\"/>");
    case Source::Address:
        return QStringLiteral("<img src=\"") + fields.address + QStringLiteral("\" alt=\"") + fields.alt
            + QStringLiteral("\"/>");
    case Source::OwnImage:
        // A space before the slash here, unlike the other two forms.
        return QStringLiteral("<img src=\"\" alt=\"") + fields.alt + QStringLiteral("\" name=\"") + fields.name
            + QStringLiteral("\" width=\"") + fields.width + QStringLiteral("\" height=\"") + fields.height
            + QStringLiteral("\" style=\"background-color: ") + fields.color + QStringLiteral("\" />");
    }
    // Reached only when source holds a value outside the three enumerators. The result is then an
    // empty string.
    return {};
}

} // namespace PictureMarkup
