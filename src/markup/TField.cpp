#include "markup/TField.h"

TField::TField(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TField"), QStringLiteral("Вставка поля"), QSize(335, 257),
                  TitleButtons::Close)
{
}
