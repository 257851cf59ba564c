/*
 * Writes an anchor whose href is chosen by the link kind; only the e-mail kind builds its target,
 * from mailbox and domain.
 */
#include "markup/core/HyperlinkMarkup.h"

namespace HyperlinkMarkup {

namespace {

QString target(const Fields &fields)
{
    switch (fields.kind) {
    case Kind::Site:
        return fields.site;
    case Kind::File:
        return fields.file;
    case Kind::Card:
        return fields.card;
    case Kind::Email:
        return QStringLiteral("mailto:") + fields.mailbox + u'@' + fields.domain;
    }
    // Gives an empty target for a value outside the four kinds.
    return {};
}

} // namespace

QString build(const Fields &fields)
{
    return QStringLiteral("<a href=\"") + target(fields) + QStringLiteral("\">") + fields.text + QStringLiteral("</a>");
}

} // namespace HyperlinkMarkup
