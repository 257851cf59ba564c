#pragma once

#include <QString>

// A phone checks an input's `format` as each character is typed, so a text
// being typed is judged against the part of the format its characters have
// reached: "NNN\-NNNN" for three characters is "NNN", while a trailing "*f"
// or "nf" entry stays whole because it takes any number of characters.
QString formatPrefix(const QString &format, qsizetype length);
