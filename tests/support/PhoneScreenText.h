#pragma once

// The phone's screen model as text, for tests that compare what the phone
// shows with one line: a deck made from a body, and the screen described.
#include "phone/core/PhoneScreen.h"

#include <QString>
#include <QStringList>

namespace PhoneScreenText {

inline QString deck(const QString &body)
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n"
                          "<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.2//EN\" "
                          "\"http://www.wapforum.org/DTD/wml12.dtd\">\n<wml>\n%1\n</wml>\n")
        .arg(body);
}

inline QString itemText(const phone::Item &item)
{
    switch (item.kind) {
    case phone::Item::Kind::Link: return u'[' + item.text + u']';
    case phone::Item::Kind::Image: return u'(' + item.text + u')';
    case phone::Item::Kind::Input: return u'{' + item.text + u'}';
    case phone::Item::Kind::Select: return u'<' + item.text + u'>';
    default: return item.text;
    }
}

inline QString lineText(const phone::Line &line)
{
    QString out;
    int cell = 0;
    for (const phone::Item &item : line.items) {
        if (line.tableRow && item.cell != cell) {
            out += QStringLiteral(" | ");
            cell = item.cell;
        }
        out += itemText(item);
    }
    return out;
}

// What the phone shows, as one line of text: the title, the lines, the
// keys, and whether back and a timer are there.
inline QString describe(const phone::Screen &screen)
{
    QStringList parts{screen.title};
    for (const phone::Line &line : screen.lines)
        parts << lineText(line);
    QStringList keys;
    for (const phone::SoftKey &key : screen.softKeys)
        keys << key.label;
    if (!keys.isEmpty())
        parts << QStringLiteral("keys: ") + keys.join(QStringLiteral(", "));
    if (screen.canGoBack)
        parts << QStringLiteral("back");
    if (screen.timerTenths >= 0)
        parts << QStringLiteral("timer %1").arg(screen.timerTenths);
    if (screen.state == phone::Screen::State::Problem)
        parts << QStringLiteral("problem at %1").arg(screen.problemLine);
    return parts.join(QStringLiteral(" / "));
}

} // namespace PhoneScreenText
