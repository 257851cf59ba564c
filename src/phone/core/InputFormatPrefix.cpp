#include "phone/core/InputFormatPrefix.h"

// Walks the format entry by entry, counting an escape pair as one entry, and stops at the given
// count; at the first '*' or digit it returns the whole format.
QString formatPrefix(const QString &format, qsizetype length)
{
    qsizetype at = 0;
    for (qsizetype entries = 0; entries < length && at < format.size(); ++entries) {
        const QChar c = format.at(at);
        if (c == u'*' || c.isDigit())
            return format;  // the closing repeated entry takes the rest
        at += (c == u'\\') ? 2 : 1;
    }
    return format.left(at);
}
