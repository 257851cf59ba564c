/*
 * Builds the symbols palette as an empty fixed-size dialog with a close button.
 */
#include "markup/TSim.h"

TSim::TSim(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TSim"), QStringLiteral("Символы"), QSize(167, 121),
                  TitleButtons::Close)
{
}
