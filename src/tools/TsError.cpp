#include "tools/TsError.h"

TsError::TsError(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TsError"), QStringLiteral("Проверка кода на ошибки"), QSize(295, 115),
                  TitleButtons::Close)
{
}
