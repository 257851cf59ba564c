#include "tools/TAbout.h"

TAbout::TAbout(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TAbout"), QStringLiteral("О программе Tavrena"), QSize(310, 257),
                  TitleButtons::None)
{
}
