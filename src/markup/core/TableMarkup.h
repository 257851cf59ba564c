#pragma once

#include "wml/core/Alignment.h"

#include <QString>

// The table wizard's fields as the user left them.
struct TableFields {
    Alignment align = Alignment::Left;
    QString width;        // displayed texts of the attribute spin boxes
    QString height;
    QString border;
    QString borderColor;  // colour names
    QString background;
    QString spacing;
    QString padding;
    QString caption;
    int columns = 0;      // numeric values of the count spin boxes
    int rows = 0;
};

namespace TableMarkup {

// The cells of one row: `columns` empty cells joined by CR LF; empty for none.
QString cells(int columns);
// `rows` rows, each "<tr>", the cells and "</tr>" on their own lines, joined by CR LF; empty for none.
QString rows(int count, const QString &rowCells);
// The whole table element; its last line is "</table>" without a break after it.
QString build(const TableFields &fields);

} // namespace TableMarkup
