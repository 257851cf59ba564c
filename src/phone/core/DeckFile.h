#pragma once

#include "phone/core/PhoneAgent.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// Deck files the phone reads beside the one being edited.
namespace phone {

// The encoding named by the XML declaration at the start of `head`
// ("ISO-8859-1"), or a null string when it names none.
QString declaredEncoding(QByteArrayView head);

// A deck file's text: in the encoding its XML declaration names, else as
// Open reads it (encoding detected). A file larger than a phone takes is
// not read, only measured; nothing when it cannot be read.
std::optional<DeckText> readFromDisk(const QString &path);

} // namespace phone
