#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace DateTimeMarkup {

// "<p>" + the date in the locale's short format + " " + the time in its long
// format + "</p>"; at exactly midnight the date alone.
QString build(const QDateTime &when, const QLocale &locale);

// The locale's long time format without its time-zone field, which a
// regional long time does not carry.
QString longTimeFormat(const QLocale &locale);

} // namespace DateTimeMarkup
