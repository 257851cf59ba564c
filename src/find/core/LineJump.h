#pragma once

#include <QString>

#include <optional>

// How the go-to-line entry is read and where it leads.
namespace LineJump {

// The entry as a 32-bit whole number; nothing when it is empty, not a number,
// out of range, or the smallest 32-bit number, which marks an unreadable entry.
std::optional<int> readLineNumber(const QString &entry);
// The line (from 0) that a line number (from 1) leads to in a text of `lineCount` lines.
int targetLine(int lineNumber, int lineCount);

} // namespace LineJump
