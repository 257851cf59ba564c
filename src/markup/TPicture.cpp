#include "markup/TPicture.h"

TPicture::TPicture(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TPicture"), QStringLiteral("Вставка изображения"), QSize(343, 332),
                  TitleButtons::Close)
{
}
