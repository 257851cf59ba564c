/*
 * A modal QDialog with a fixed size, the font FormFont::standard() gives, and a title bar whose
 * only optional button is close. showEvent() positions it again on every show.
 */
#include "widgets/FixedDialog.h"

#include "platform/FormFont.h"

#include <QScreen>

FixedDialog::FixedDialog(QWidget *parent, const QString &formName, const QString &caption, QSize clientSize,
                         TitleButtons buttons)
    : QDialog(parent)
{
    setObjectName(formName);
    setWindowTitle(caption);
    setFixedSize(clientSize);
    setModal(true);
    // CustomizeWindowHint drops the default title-bar buttons, so only the close hint added below
    // can bring one back.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    if (buttons == TitleButtons::Close)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    // Set before any control is made, so every control takes it.
    setFont(FormFont::standard());
}

void FixedDialog::showEvent(QShowEvent *event)
{
    if (m_designedPosition) {
        move(*m_designedPosition);
    } else if (QWidget *owner = parentWidget()) {
        // The dialog is centred on the owner's top-level window, frame included.
        const QRect area = owner->window()->frameGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    QDialog::showEvent(event);
}
