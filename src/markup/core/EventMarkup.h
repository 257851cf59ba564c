#pragma once

#include <QString>

// The onevent element written by the event dialog.
namespace EventMarkup {

enum class Kind { EnterForward, EnterBackward, Timer, Pick };

// The value of the type attribute: "OnEnterForward", "OnEnterBackward", "OnTimer", "OnPick".
QString typeName(Kind kind);

// Three lines joined by CR LF, no break after the last:
// <onevent type="..">, the content as typed, </onevent>.
QString build(Kind kind, const QString &content);

} // namespace EventMarkup
