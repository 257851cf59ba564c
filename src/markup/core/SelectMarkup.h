#pragma once

#include <QList>
#include <QString>

// The select element written by the drop-down menu dialog.
namespace SelectMarkup {

struct Option {
    QString value;
    QString text;
};

struct Fields {
    QString name;
    QString title;
    QList<Option> options;  // the enabled rows, in row order
};

// <select name=".." title="..">, one <option value="..">text</option> line
// per option, </select>; lines joined by CR LF, no break after the last.
QString build(const Fields &fields);

} // namespace SelectMarkup
