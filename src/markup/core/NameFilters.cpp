/*
 * Turns a pipe-separated list of description and pattern pairs into file-dialog name filters.
 */
#include "markup/core/NameFilters.h"

namespace NameFilters {

QStringList fromPairs(const QString &pairs)
{
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    // Steps two parts at a time, so a trailing description without patterns is dropped:
    // "Text|*.txt;;*.log" gives "Text (*.txt *.log)", with the empty pattern skipped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        filters << parts.at(i) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

} // namespace NameFilters
