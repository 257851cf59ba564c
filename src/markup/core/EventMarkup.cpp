/*
 * Writes an onevent element, mapping each event kind to its type attribute and placing the content
 * between CR LF line breaks.
 */
#include "markup/core/EventMarkup.h"

namespace EventMarkup {

QString typeName(Kind kind)
{
    switch (kind) {
    case Kind::EnterForward:
        return QStringLiteral("OnEnterForward");
    case Kind::EnterBackward:
        return QStringLiteral("OnEnterBackward");
    case Kind::Timer:
        return QStringLiteral("OnTimer");
    case Kind::Pick:
        return QStringLiteral("OnPick");
    }
    // Reached only for a value outside the four kinds; the type attribute is then empty.
    return {};
}

QString build(Kind kind, const QString &content)
{
    return QStringLiteral("<onevent type=\"") + typeName(kind) + QStringLiteral("\">\r\n") + content
           + QStringLiteral("\r\n</onevent>");
}

} // namespace EventMarkup
