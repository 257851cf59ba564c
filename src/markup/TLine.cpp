#include "markup/TLine.h"

#include "markup/core/LineMarkup.h"
#include "markup/widgets/ColorList.h"
#include "markup/widgets/FormBuilder.h"
#include "markup/widgets/RadioGroup.h"
#include "markup/widgets/SpinEdit.h"

#include <QPushButton>
#include <QRadioButton>

TLine::TLine(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TLine"), QStringLiteral("Вставка линии"), QSize(272, 172),
                  TitleButtons::Close),
      m_alignment(new RadioGroup(this))
{
    FormBuilder form(this);
    form.label(QStringLiteral("Выравнивание:"), 144, 4);
    form.label(QStringLiteral("Ширина:"), 16, 4);
    form.label(QStringLiteral("Высота:"), 16, 44);
    form.label(QStringLiteral("Цвет:"), 16, 84);
    form.separator(8, 121, 249);

    bsSkinButton1 = form.button(QStringLiteral("bsSkinButton1"), QStringLiteral("Отмена"), QRect(184, 137, 75, 25));
    bsSkinButton2 = form.button(QStringLiteral("bsSkinButton2"), QStringLiteral("ОК"), QRect(103, 137, 75, 25));
    bsSkinCheckRadioBox1 = form.radio(QStringLiteral("bsSkinCheckRadioBox1"), QStringLiteral("По левому краю"),
                                      QRect(136, 16, 113, 25));
    bsSkinCheckRadioBox2 = form.radio(QStringLiteral("bsSkinCheckRadioBox2"), QStringLiteral("По центру"),
                                      QRect(136, 40, 81, 25));
    bsSkinCheckRadioBox3 = form.radio(QStringLiteral("bsSkinCheckRadioBox3"), QStringLiteral("По правому краю"),
                                      QRect(136, 64, 121, 25));
    bsSkinSpinEdit1 = form.add<SpinEdit>(QStringLiteral("bsSkinSpinEdit1"), QRect(8, 20, 120, 20));
    bsSkinSpinEdit2 = form.add<SpinEdit>(QStringLiteral("bsSkinSpinEdit2"), QRect(8, 60, 120, 20));
    bsSkinEdit1 = form.add<ColorList>(QStringLiteral("bsSkinEdit1"), QRect(8, 101, 120, 20));

    for (QRadioButton *box : {bsSkinCheckRadioBox1, bsSkinCheckRadioBox2, bsSkinCheckRadioBox3})
        m_alignment->add(box);
    connect(bsSkinButton2, &QPushButton::clicked, this, &QDialog::accept);
    connect(bsSkinButton1, &QPushButton::clicked, this, &QDialog::reject);
    resetPlacement();
    resetColor();
}

void TLine::resetPlacement()
{
    m_alignment->select(bsSkinCheckRadioBox1);
    bsSkinSpinEdit1->setValue(0);
    bsSkinSpinEdit2->setValue(0);
}

void TLine::resetColor()
{
    bsSkinEdit1->setColor(0x000000);
}

QString TLine::markup() const
{
    const QRadioButton *checked = m_alignment->checked();
    const Alignment align = checked == bsSkinCheckRadioBox2 ? Alignment::Center
                          : checked == bsSkinCheckRadioBox3 ? Alignment::Right
                                                            : Alignment::Left;
    return LineMarkup::build({.width = bsSkinSpinEdit1->text(),
                              .height = bsSkinSpinEdit2->text(),
                              .align = align,
                              .color = bsSkinEdit1->text()});
}
