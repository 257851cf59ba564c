#pragma once

#include "wml/core/DeckScanner.h"
#include "wml/core/ProblemList.h"
#include "wml/core/WmlSchema.h"

#include <string_view>

// Checks of character data and attribute values: character references,
// variable references and the value types of the WML table.
namespace WmlValues {

// Reports stray "&", unknown entities, characters XML forbids and, where
// `variables`, malformed variable references and loose "$" signs.
void checkReferences(std::string_view text, qsizetype offset, bool variables, ProblemList &problems);

// Reports a value its attribute's type does not allow (references included).
void checkValue(const WmlSchema::Attribute &attribute, const XmlAttribute &value, ProblemList &problems);

// Whether the value holds a "$" at all: such values are known only on the phone.
inline bool hasVariables(std::string_view value) { return value.find('$') != std::string_view::npos; }

} // namespace WmlValues
