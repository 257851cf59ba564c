#pragma once

#include <QString>

// The two WML skeletons the program puts into the editor itself.
namespace Skeletons {

// The editor's text when the main window is created.
QString startupDocument();
// The text New puts into the editor: 223 characters, "</wml> " last, no final break.
QString defaultDocument();

} // namespace Skeletons
