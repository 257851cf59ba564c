#include "markup/TTimer.h"

TTimer::TTimer(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TTimer"), QStringLiteral("Вставка таймера"), QSize(344, 121),
                  TitleButtons::Close)
{
}
