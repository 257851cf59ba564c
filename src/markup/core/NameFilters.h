#pragma once

#include <QString>
#include <QStringList>

namespace NameFilters {

// Turns "Description|*.a;*.b|Other|*.c" pairs into file-dialog filters
// "Description (*.a *.b)", one per pair. A description that already ends
// in parentheses keeps them; the patterns follow in a group of their own.
QStringList fromPairs(const QString &pairs);

} // namespace NameFilters
