#include "markup/widgets/FormBuilder.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

QPushButton *FormBuilder::button(const QString &name, const QString &caption, const QRect &place)
{
    auto *button = add<QPushButton>(name, place);
    button->setText(caption);
    // Otherwise the dialog makes the first button after the focused field its
    // default, and Enter in a field would cancel or open a file picker.
    button->setAutoDefault(false);
    return button;
}

QRadioButton *FormBuilder::radio(const QString &name, const QString &caption, const QRect &place)
{
    auto *box = add<QRadioButton>(name, place);
    box->setText(caption);
    // The designed widths suit a narrower font than most desktops use; never clip the caption.
    box->resize(std::max(place.width(), box->sizeHint().width()), place.height());
    return box;
}

QLabel *FormBuilder::label(const QString &text, int left, int top)
{
    auto *caption = new QLabel(text, m_form);
    caption->adjustSize();
    caption->move(left, top);
    return caption;
}

QFrame *FormBuilder::separator(int left, int top, int width)
{
    auto *line = new QFrame(m_form);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(left, top, width, 2);
    return line;
}
