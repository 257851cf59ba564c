#include "tools/TViewW.h"

TViewW::TViewW(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TViewW"), QStringLiteral("Wap эмулятор"), QSize(239, 302),
                  TitleButtons::Close)
{
}
