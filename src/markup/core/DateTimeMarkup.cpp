/*
 * Formats a date and time for a locale as a paragraph, using the long time format with its
 * time-zone field removed.
 */
#include "markup/core/DateTimeMarkup.h"

namespace DateTimeMarkup {

QString build(const QDateTime &when, const QLocale &locale)
{
    QString text = locale.toString(when.date(), QLocale::ShortFormat);
    // Only a time of exactly 00:00:00.000 drops the time part.
    if (when.time() != QTime(0, 0))
        text += QLatin1Char(' ') + locale.toString(when.time(), longTimeFormat(locale));
    return QStringLiteral("<p>") + text + QStringLiteral("</p>");
}

QString longTimeFormat(const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (const QChar ch : format) {
        if (ch == QLatin1Char('\''))
            quoted = !quoted;
        // Unquoted t letters are dropped and quoted text is kept: "HH:mm:ss t" leaves "HH:mm:ss ",
        // and simplified() trims the trailing space.
        if (quoted || ch != QLatin1Char('t'))
            kept += ch;
    }
    return kept.simplified();
}

} // namespace DateTimeMarkup
