#include "markup/widgets/FormBuilder.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

QPushButton *FormBuilder::button(const QString &name, const QString &caption, const QRect &place)
{
    auto *button = add<QPushButton>(name, place);
    button->setText(caption);
    return button;
}

QRadioButton *FormBuilder::radio(const QString &name, const QString &caption, const QRect &place)
{
    auto *box = add<QRadioButton>(name, place);
    box->setText(caption);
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
