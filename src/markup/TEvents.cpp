/*
 * Builds the empty event dialog at a fixed size, with only a close button.
 */
#include "markup/TEvents.h"

TEvents::TEvents(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TEvents"), QStringLiteral("Вставка события"), QSize(415, 231),
                  TitleButtons::Close)
{
    setDesignedPosition(QPoint(272, 268));
}
