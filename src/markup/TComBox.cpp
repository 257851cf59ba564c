#include "markup/TComBox.h"

TComBox::TComBox(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TComBox"), QStringLiteral("Вставка выпадающего меню"), QSize(294, 337),
                  TitleButtons::Close)
{
}
