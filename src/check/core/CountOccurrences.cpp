#include "check/core/CountOccurrences.h"

#include <algorithm>

qint64 CountOccurrences(QByteArrayView pattern, QByteArrayView text)
{
    if (pattern.isEmpty() || text.isEmpty())
        return 0;
    // One byte (the brackets of the code check): a plain count the compiler vectorises.
    if (pattern.size() == 1)
        return std::count(text.begin(), text.end(), pattern.front());
    qint64 count = 0;
    for (qsizetype at = text.indexOf(pattern); at >= 0; at = text.indexOf(pattern, at + pattern.size()))
        ++count;
    return count;
}
