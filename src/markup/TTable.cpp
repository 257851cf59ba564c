#include "markup/TTable.h"

TTable::TTable(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TTable"), QStringLiteral("Вставка таблицы"), QSize(280, 253),
                  TitleButtons::Close)
{
}
