#pragma once

namespace IconTheme {
// Selects the bundled freedesktop theme when the desktop names none, so no button is blank.
void ensure();
}
