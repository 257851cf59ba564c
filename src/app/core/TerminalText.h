#pragma once

#include <QString>
#include <QStringView>

// Text for a terminal that may have come from a file: a deck or a file name
// must not move the cursor, retitle the window or clear the screen.
namespace TerminalText {

// Control characters as escapes: C0 controls (a tab stays, being harmless
// on a line of its own), DEL and the bytes of a name that are not UTF-8
// (see FileNames) as "\x1b"; C1 controls, which some terminals obey as
// well, as "\u009b". Everything else as it is.
QString escaped(QStringView text);

} // namespace TerminalText
