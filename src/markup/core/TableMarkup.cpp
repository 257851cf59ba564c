/*
 * Builds the table wizard's markup. build writes the opening tag with every attribute text, then a
 * caption line, then rows(). rows() repeats one row block whose cells come from cells(). All lines
 * are joined by CR LF.
 */
#include "markup/core/TableMarkup.h"

#include <QStringList>

namespace TableMarkup {

namespace {

const QString lineBreak = QStringLiteral("\r\n");

// Joins count copies of block with CR LF between them and none after. For example, count 2 gives
// "block CR LF block", and zero or a negative count gives an empty string.
QString repeated(const QString &block, int count)
{
    QStringList copies;
    for (int i = 0; i < count; ++i)
        copies << block;
    return copies.join(lineBreak);
}

} // namespace

QString cells(int columns)
{
    return repeated(QStringLiteral("<td> &nbsp; </td>"), columns);
}

QString rows(int count, const QString &rowCells)
{
    // Every row wraps the same cells text, so all rows have the same number of columns.
    return repeated(QStringLiteral("<tr>\r\n") + rowCells + QStringLiteral("\r\n</tr>"), count);
}

// With zero rows the result still has an empty line between the caption and </table>, because the
// break after rows() is unconditional.
QString build(const TableFields &fields)
{
    // "cellspasing" is the attribute name the program has always written.
    return QStringLiteral("<table align=\"") + alignmentName(fields.align) + QStringLiteral("\" width = \"") + fields.width
        + QStringLiteral("\" height = \"") + fields.height + QStringLiteral("\" border = \"") + fields.border
        + QStringLiteral("\" bordercolor = \"") + fields.borderColor + QStringLiteral("\" bgcolor = \"")
        + fields.background + QStringLiteral("\" cellspasing = \"") + fields.spacing
        + QStringLiteral("\" cellpadding = \"") + fields.padding + QStringLiteral("\">") + lineBreak
        + QStringLiteral("<caption>") + fields.caption + QStringLiteral("</caption>") + lineBreak
        + rows(fields.rows, cells(fields.columns)) + lineBreak + QStringLiteral("</table>");
}

} // namespace TableMarkup
