#include "markup/TLine.h"

TLine::TLine(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TLine"), QStringLiteral("Вставка линии"), QSize(272, 172),
                  TitleButtons::Close)
{
}
