#include "markup/TGipers.h"

TGipers::TGipers(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TGipers"), QStringLiteral("Вставка гиперссылки"), QSize(335, 284),
                  TitleButtons::Close)
{
}
