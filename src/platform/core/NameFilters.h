#pragma once

#include <QString>
#include <QStringList>

namespace NameFilters {

// Turns "Description|*.a;*.b|Other|*.c" pairs into file-dialog filters
// "Description (*.a *.b)", one per pair. A description that already ends
// in parentheses keeps them; the patterns follow in a group of their own.
QStringList fromPairs(const QString &pairs);

// What a file dialog is given so that it shows every description exactly as
// written and lists the files that the description's patterns match.
struct DialogFilters {
    QStringList filters;
    // The dialog must hide each filter's last parenthesised group: the patterns added to it.
    bool hidePatterns = false;
};

// Descriptions that all end in their own patterns as the dialog reads them
// ("WML файлы (*.wml)|*.wml") serve as the filters themselves; otherwise every
// description gets its patterns appended (fromPairs) and the dialog hides them.
DialogFilters forDialog(const QString &pairs);

} // namespace NameFilters
