#include "platform/FixedDialog.h"

#include <QFont>
#include <QScreen>

FixedDialog::FixedDialog(QWidget *parent, const QString &formName, const QString &caption, QSize clientSize,
                         TitleButtons buttons)
    : QDialog(parent)
{
    setObjectName(formName);
    setWindowTitle(caption);
    setFixedSize(clientSize);
    setModal(true);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    if (buttons == TitleButtons::Close)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    // The designed places leave room for captions in an 8-point face (11 pixels
    // high, Arial-wide); the desktop's larger default would clip them. Set before
    // any control is made, so every control takes it.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    setFont(font);
}

void FixedDialog::showEvent(QShowEvent *event)
{
    if (m_designedPosition) {
        move(*m_designedPosition);
    } else if (QWidget *owner = parentWidget()) {
        const QRect area = owner->window()->frameGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    QDialog::showEvent(event);
}
