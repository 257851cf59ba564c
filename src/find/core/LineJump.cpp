#include "find/core/LineJump.h"

#include <algorithm>
#include <limits>

namespace LineJump {

std::optional<int> readLineNumber(const QString &entry)
{
    bool ok = false;
    const int number = entry.toInt(&ok, 10);
    if (!ok || number == std::numeric_limits<int>::min())
        return std::nullopt;
    return number;
}

int targetLine(int lineNumber, int lineCount)
{
    return std::clamp(lineNumber, 1, std::max(lineCount, 1)) - 1;
}

} // namespace LineJump
