#pragma once

#include <QString>

// The anchor written by the hyperlink dialog.
namespace HyperlinkMarkup {

enum class Kind { Site, File, Card, Email };

// The dialog's field texts; only the fields of `kind` are used.
struct Fields {
    Kind kind = Kind::Site;
    QString site;
    QString file;
    QString card;
    QString mailbox;
    QString domain;
    QString text;
};

// <a href="target">text</a>, the target taken from the fields of the kind,
// an e-mail target as mailto:mailbox@domain. Texts go in unchanged.
QString build(const Fields &fields);

} // namespace HyperlinkMarkup
