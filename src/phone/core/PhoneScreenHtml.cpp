#include "phone/core/PhoneScreenHtml.h"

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

// Writes a screen's lines. A word longer than a screen line is broken
// anywhere, which the layout does a character at a time: a word of tens of
// thousands of characters, or as many short runs of changing style without
// a space, took seconds. An invisible break chance every few characters of
// such a word, counted across the runs of a line, lets it wrap as words do.
class Writer
{
public:
    Writer(int focused, const ImageName &imageName) : m_focused(focused), m_imageName(imageName) {}

    QString line(const Line &line)
    {
        m_run = 0;
        QString html;
        for (const Item &item : line.items)
            html += this->item(item);
        return html;
    }

    // The items are in their cells' order, so one pass fills every cell.
    QString tableRow(const Line &line)
    {
        QStringList cells(qMax(line.columns, 1));
        int cell = -1;
        for (const Item &item : line.items) {
            if (item.cell < 0 || item.cell >= cells.size())
                continue;
            if (item.cell != cell)
                m_run = 0;
            cell = item.cell;
            cells[cell] += this->item(item);
        }
        return QStringLiteral("<tr><td>") + cells.join(QStringLiteral("</td><td>")) + QStringLiteral("</td></tr>");
    }

    QString escaped(const QString &text)
    {
        // A word longer than a screen line gets a chance every few characters past it.
        constexpr qsizetype kLineWord = 24;
        constexpr qsizetype kChance = 4;
        QString out;
        out.reserve(text.size() + text.size() / kChance);
        for (const QChar c : text) {
            if (c.isSpace()) {
                m_run = 0;
            } else {
                if (m_run >= kLineWord && (m_run - kLineWord) % kChance == 0 && !c.isLowSurrogate())
                    out += QChar(0x200B);
                ++m_run;
            }
            out += c;
        }
        return out.toHtmlEscaped();
    }

private:
    QString item(const Item &item)
    {
        const bool isFocused = item.focus >= 0 && item.focus == m_focused;
        switch (item.kind) {
        case Item::Kind::Text:
            return styled(escaped(item.text), item.style);
        case Item::Kind::Link:
            return focusable(item, isFocused, QStringLiteral("link"), styled(escaped(item.text), item.style));
        case Item::Kind::Image: {
            const QString name = item.imagePath.isEmpty() ? QString() : m_imageName(item.imagePath);
            if (name.isEmpty())
                return styled(escaped(item.text), item.style);
            m_run = 0;
            return QStringLiteral("<img src=\"%1\" alt=\"%2\">").arg(name.toHtmlEscaped(), item.text.toHtmlEscaped());
        }
        case Item::Kind::Input:
        case Item::Kind::Select:
            return field(item, isFocused);
        }
        return {};
    }

    // A field shows its value in brackets, as the phones of the day did.
    QString field(const Item &item, bool focused)
    {
        QString shown = escaped(QStringLiteral("[") + item.text);
        if (item.kind == Item::Kind::Select)
            shown += QStringLiteral(" \u25BE");
        else if (item.text.isEmpty())
            shown += QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
        return focusable(item, focused, QStringLiteral("field"), shown + escaped(QStringLiteral("]")));
    }

    int m_focused;
    const ImageName &m_imageName;
    qsizetype m_run = 0;  // characters since the last space or break chance
};

} // namespace

QString body(const phone::Screen &screen, const ImageName &imageName)
{
    Writer writer(screen.focused, imageName);
    QString html;
    // What was cut comes first, where it is seen without scrolling past 64 K characters.
    for (const QString &notice : screen.notices)
        html += QStringLiteral("<p class=\"notice\">%1</p>").arg(writer.escaped(notice));
    bool inTable = false;
    for (const Line &line : screen.lines) {
        if (line.tableRow != inTable) {
            html += line.tableRow ? QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"1\">")
                                  : QStringLiteral("</table>");
            inTable = line.tableRow;
        }
        if (line.tableRow) {
            html += writer.tableRow(line);
            continue;
        }
        const QString items = writer.line(line);
        html += QStringLiteral("<div align=\"%1\"%2>%3</div>")
                    .arg(alignName(line.align),
                         line.nowrap ? QStringLiteral(" style=\"white-space: nowrap\"") : QString(),
                         items.isEmpty() ? QStringLiteral("&nbsp;") : items);
    }
    if (inTable)
        html += QStringLiteral("</table>");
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
