/*
 * A non-editable combo box of sixteen named colours. Each item has a swatch icon and, as its data,
 * its RGB value with the alpha byte masked off; setColor() searches that data and color() returns
 * it.
 */
#include "widgets/ColorList.h"

#include <QPainter>
#include <QPixmap>

namespace {

struct NamedColor {
    const char *name;
    QRgb rgb;
};

constexpr NamedColor colors[] = {
    {"Black", 0x000000},  {"Maroon", 0x800000}, {"Green", 0x008000}, {"Olive", 0x808000},
    {"Navy", 0x000080},   {"Purple", 0x800080}, {"Teal", 0x008080},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0xFF0000},    {"Lime", 0x00FF00},  {"Yellow", 0xFFFF00},
    {"Blue", 0x0000FF},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0x00FFFF}, {"White", 0xFFFFFF},
};

QPixmap swatch(QRgb rgb)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(QColor(rgb));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // The rectangle is shrunk by a pixel because a one-pixel pen draws it one pixel wider and
    // taller, which would put the outline past the pixmap's edge.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return pixmap;
}

} // namespace

ColorList::ColorList(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    setIconSize(QSize(16, 12));
    for (const NamedColor &entry : colors)
        addItem(swatch(entry.rgb), QString::fromLatin1(entry.name), QVariant::fromValue(entry.rgb & 0xFFFFFF));
}

void ColorList::setColor(QRgb rgb)
{
    // The value is masked as in the constructor, so qRgb(0, 0, 255), which carries alpha 0xFF,
    // still finds Blue.
    if (const int index = findData(QVariant::fromValue(rgb & 0xFFFFFF)); index >= 0)
        setCurrentIndex(index);
}

QRgb ColorList::color() const
{
    return currentData().value<QRgb>();
}
