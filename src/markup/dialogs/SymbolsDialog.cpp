/*
 * The symbols palette builds one tool button per entry of SpecialSymbols::all. Each button shows
 * its character as a drawn icon. Clicking it emits symbolChosen with the entity reference text.
 */
#include "markup/dialogs/SymbolsDialog.h"

#include "markup/core/SpecialSymbols.h"

#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace {

constexpr int pictureSide = 17;

// The character drawn centred on a transparent 17 x 17 picture.
QPixmap picture(QChar character, const QFont &base, qreal devicePixelRatio)
{
    // The pixmap is sized in device pixels and tagged with the ratio, so it covers 17 x 17 logical
    // pixels. For example, a ratio of 2 gives 34 x 34 device pixels.
    QPixmap pixmap(QSize(pictureSide, pictureSide) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = base;
    // A fixed 14-pixel size keeps the glyph inside the 17-pixel square whatever the dialog's font
    // size.
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, pictureSide, pictureSide), Qt::AlignCenter, QString(character));
    return pixmap;
}

} // namespace

SymbolsDialog::SymbolsDialog(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TSim"), QStringLiteral("Символы"), QSize(167, 121),
                  TitleButtons::Close)
{
    int index = 0;
    for (const SpecialSymbols::Symbol &symbol : SpecialSymbols::all()) {
        const QChar character(symbol.character);
        const QString reference = QString::fromLatin1(symbol.reference);
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("bsSkinSpeedButton%1").arg(index + 1));
        // The buttons form six columns spaced 24 apart and are 25 wide, so neighbours overlap by
        // one pixel. For example, index 7 lands in column 1, row 1, at (32, 32).
        button->setGeometry(8 + 24 * (index % 6), 8 + 24 * (index / 6), 25, 25);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(QSize(pictureSide, pictureSide));
        button->setIcon(picture(character, font(), devicePixelRatioF()));
        // The icon carries no text, so the character is given as the accessible name.
        button->setAccessibleName(QString(character));
        // Each lambda holds its own copy of the reference string.
        connect(button, &QToolButton::clicked, this, [this, reference] { emit symbolChosen(reference); });
        ++index;
    }
}
