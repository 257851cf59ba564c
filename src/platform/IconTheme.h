#pragma once

class QIcon;

namespace IconTheme {
// Selects the bundled freedesktop theme when the desktop names none, so no button is blank.
void ensure();
// A resource path (":/icons/...") names one of the program's own icons; anything else a theme icon.
QIcon icon(const char *name);
}
