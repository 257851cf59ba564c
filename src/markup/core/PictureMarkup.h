#pragma once

#include <QString>

// The image dialog's fields as the user left them.
struct PictureFields {
    enum class Source { File, Address, OwnImage };

    Source source = Source::File;
    QString file;
    QString address;
    QString name;     // own image
    QString width;    // own image, the spin box's displayed text
    QString height;   // own image, the spin box's displayed text
    QString color;    // own image, the colour's English name
    QString alt;      // every source
};

namespace PictureMarkup {

// One img element; only the fields of the chosen source and the alternative text are read.
QString build(const PictureFields &fields);

} // namespace PictureMarkup
