#pragma once

#include "wml/core/WmlSchema.h"

#include <QStringList>

#include <string_view>

// What may be typed at a place of a deck, from the WML table: after "<" the
// elements its parent may hold in the deck's version, inside a start tag the
// attributes not yet written, inside an enumerated attribute's quotes its
// values, after "&" the entities, after "$(" the variables the deck sets.
// It looks back from the place only as far as it must, so a long deck costs
// little more than a short one.
namespace WmlCompletion {

struct Choices {
    qsizetype typed = 0;  // bytes before the place that the chosen word replaces
    QStringList words;    // sorted; empty when nothing fits here
};

Choices at(std::string_view text, qsizetype place, WmlSchema::Version version);

// The version a deck's document type declares (1.2 without one).
WmlSchema::Version versionOf(std::string_view text);

} // namespace WmlCompletion
