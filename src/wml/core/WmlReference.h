#pragma once

#include <QString>

// The program's own WML reference, in Russian, made from the WML table: for
// each element where it may stand, what it may hold, its attributes with
// their types, defaults and versions, and a line on what it is for.
namespace WmlReference {

// The whole reference as one HTML page.
QString html();

// Its file name, beside the program or in its data folder.
inline constexpr const char *fileName = "wml-reference.html";

} // namespace WmlReference
