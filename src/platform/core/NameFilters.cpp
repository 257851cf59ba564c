/*
 * Splits a '|'-separated string into description and pattern pairs and builds file dialog filters
 * from them. Each filter is either the description plus its pattern group, or the description
 * alone when it already ends in that group.
 */
#include "platform/core/NameFilters.h"

#include <algorithm>

namespace NameFilters {

namespace {

struct Pair {
    QString description;
    QString patternGroup;  // "(*.a *.b)"
};

QList<Pair> parse(const QString &pairs)
{
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QList<Pair> parsed;
    // Parts are read two at a time, so an odd last part with no patterns is dropped; "A|*.a;*.b"
    // gives "A" and "(*.a *.b)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        parsed.append({parts.at(i), QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')')});
    }
    return parsed;
}

} // namespace

QStringList fromPairs(const QString &pairs)
{
    QStringList filters;
    for (const Pair &pair : parse(pairs))
        filters << pair.description + QLatin1Char(' ') + pair.patternGroup;
    return filters;
}

DialogFilters forDialog(const QString &pairs)
{
    const QList<Pair> parsed = parse(pairs);
    const bool selfDescribing = std::all_of(parsed.cbegin(), parsed.cend(), [](const Pair &pair) {
        return pair.description.endsWith(QLatin1Char(' ') + pair.patternGroup);
    });
    if (!selfDescribing)
        return {fromPairs(pairs), true};
    DialogFilters given;
    for (const Pair &pair : parsed)
        given.filters << pair.description;
    return given;
}

} // namespace NameFilters
