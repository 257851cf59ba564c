#include "tools/TInfoFile.h"

TInfoFile::TInfoFile(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TInfoFile"), QStringLiteral("Информация о файле"), QSize(326, 172),
                  TitleButtons::Close)
{
}
