#pragma once

#include "phone/core/PhoneScreen.h"

#include <QChar>
#include <QString>

#include <string_view>

// How a card's markup maps onto the phone's screen: text styles, alignment
// and the white space WML collapses.
namespace phone {

bool isSpace(QChar c);
// The style a text element gives its content (Plain for any other element).
unsigned styleOf(std::string_view name);
// A paragraph's align attribute; left for anything unknown.
Align alignOf(const QString &value);

} // namespace phone
