#include "tools/core/PhoneScreenHtml.h"

#include <QStringList>

namespace PhoneScreenHtml {

namespace {

using phone::Item;
using phone::Line;

const QString kAnchorPrefix = QStringLiteral("f:");

struct Tag {
    unsigned styles;
    const char *name;
};

// Outermost first; <em> and <strong> look as italic and bold do.
constexpr Tag kTags[] = {
    {phone::Big, "big"},
    {phone::Small, "small"},
    {phone::Bold | phone::Strong, "b"},
    {phone::Italic | phone::Emphasis, "i"},
    {phone::Underline, "u"},
};

QString styled(const QString &html, unsigned style)
{
    QString open, close;
    for (const Tag &tag : kTags) {
        if (style & tag.styles) {
            open += QStringLiteral("<%1>").arg(QLatin1String(tag.name));
            close.prepend(QStringLiteral("</%1>").arg(QLatin1String(tag.name)));
        }
    }
    return open + html + close;
}

QString focusable(const Item &item, bool focused, const QString &kind, const QString &text)
{
    QString classes = kind;
    if (focused)
        classes += QStringLiteral(" focus");
    return QStringLiteral("<a href=\"%1\" class=\"%2\">%3</a>").arg(anchor(item.focus), classes, text);
}

// A field shows its value in brackets, as the phones of the day did.
QString field(const Item &item, bool focused)
{
    QString shown = item.text.toHtmlEscaped();
    if (item.kind == Item::Kind::Select)
        shown += QStringLiteral(" \u25BE");
    if (shown.isEmpty())
        shown = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
    return focusable(item, focused, QStringLiteral("field"), QStringLiteral("[") + shown + QStringLiteral("]"));
}

QString itemHtml(const Item &item, int focused, const ImageName &imageName)
{
    const bool isFocused = item.focus >= 0 && item.focus == focused;
    switch (item.kind) {
    case Item::Kind::Text:
        return styled(item.text.toHtmlEscaped(), item.style);
    case Item::Kind::Link:
        return focusable(item, isFocused, QStringLiteral("link"), styled(item.text.toHtmlEscaped(), item.style));
    case Item::Kind::Image: {
        const QString name = item.imagePath.isEmpty() ? QString() : imageName(item.imagePath);
        if (name.isEmpty())
            return styled(item.text.toHtmlEscaped(), item.style);
        return QStringLiteral("<img src=\"%1\" alt=\"%2\">").arg(name.toHtmlEscaped(), item.text.toHtmlEscaped());
    }
    case Item::Kind::Input:
    case Item::Kind::Select:
        return field(item, isFocused);
    }
    return {};
}

QString itemsHtml(const QList<Item> &items, int focused, const ImageName &imageName)
{
    QString html;
    for (const Item &item : items)
        html += itemHtml(item, focused, imageName);
    return html;
}

QString alignName(phone::Align align)
{
    switch (align) {
    case phone::Align::Center:
        return QStringLiteral("center");
    case phone::Align::Right:
        return QStringLiteral("right");
    case phone::Align::Left:
        break;
    }
    return QStringLiteral("left");
}

// The items are in their cells' order, so one pass fills every cell.
QString tableRow(const Line &line, int focused, const ImageName &imageName)
{
    QStringList cells(qMax(line.columns, 1));
    for (const Item &item : line.items) {
        if (item.cell >= 0 && item.cell < cells.size())
            cells[item.cell] += itemHtml(item, focused, imageName);
    }
    return QStringLiteral("<tr><td>") + cells.join(QStringLiteral("</td><td>")) + QStringLiteral("</td></tr>");
}

} // namespace

QString body(const phone::Screen &screen, const ImageName &imageName)
{
    QString html;
    bool inTable = false;
    for (const Line &line : screen.lines) {
        if (line.tableRow != inTable) {
            html += line.tableRow ? QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"1\">")
                                  : QStringLiteral("</table>");
            inTable = line.tableRow;
        }
        if (line.tableRow) {
            html += tableRow(line, screen.focused, imageName);
            continue;
        }
        const QString items = itemsHtml(line.items, screen.focused, imageName);
        html += QStringLiteral("<div align=\"%1\">%2</div>")
                    .arg(alignName(line.align), items.isEmpty() ? QStringLiteral("&nbsp;") : items);
    }
    if (inTable)
        html += QStringLiteral("</table>");
    for (const QString &notice : screen.notices)
        html += QStringLiteral("<p class=\"notice\">%1</p>").arg(notice.toHtmlEscaped());
    return html;
}

QString styleSheet()
{
    return QStringLiteral("a.link { color: #0b3ea8; text-decoration: underline; }"
                          "a.field { color: #000000; text-decoration: none; background-color: #ffffff; }"
                          "a.focus { color: #ffffff; background-color: #0b3ea8; }"
                          "table { border-color: #6a7a5a; }"
                          "p.notice { color: #8a2b1f; font-style: italic; font-size: small; }");
}

QString anchor(int focusable)
{
    return kAnchorPrefix + QString::number(focusable);
}

int focusableOf(const QString &anchor)
{
    if (!anchor.startsWith(kAnchorPrefix))
        return -1;
    bool ok = false;
    const int index = anchor.mid(kAnchorPrefix.size()).toInt(&ok);
    return ok && index >= 0 ? index : -1;
}

} // namespace PhoneScreenHtml
