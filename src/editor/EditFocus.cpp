// The editor's keyboard focus as a message box comes and goes.
#include "editor/Edit.h"

#include <QFocusEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOptionFrame>

// When only the active window changes (a message box comes and goes),
// Scintilla is told of the focus, and the frame is repainted only where the
// style marks focus on it: QWidget would repaint the whole text and its scroll
// bars, twice for each box.
void Edit::focusInEvent(QFocusEvent *event)
{
    if (event->reason() != Qt::ActiveWindowFocusReason)
        return QsciScintilla::focusInEvent(event);
    SendScintilla(SCI_SETFOCUS, 1UL);
    repaintFocusFrame();
}

void Edit::focusOutEvent(QFocusEvent *event)
{
    if (event->reason() != Qt::ActiveWindowFocusReason)
        return QsciScintilla::focusOutEvent(event);
    SendScintilla(SCI_SETFOCUS, 0UL);
    repaintFocusFrame();
}

void Edit::repaintFocusFrame()
{
    if (!m_frameShowsFocus)
        m_frameShowsFocus = frameShowsFocus();
    if (*m_frameShowsFocus)
        update(QRegion(rect()).subtracted(contentsRect()));
}

// Draws a small piece of this frame with and without the focus and compares.
bool Edit::frameShowsFocus() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, 16, 16);
    const auto draw = [&](bool focused) {
        QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        option.state.setFlag(QStyle::State_HasFocus, focused);
        QPainter painter(&image);
        style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, this);
        return image;
    };
    return draw(true) != draw(false);
}

void Edit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::StyleChange)
        m_frameShowsFocus.reset();
    QsciScintilla::changeEvent(event);
}
