#include "markup/TButtonV.h"

TButtonV::TButtonV(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TButtonV"), QStringLiteral("Вставка кнопки"), QSize(335, 123),
                  TitleButtons::Close)
{
}
