/*
 * Builds the horizontal-line dialog from two size spin boxes, a colour list and three alignment
 * boxes, and turns their state into an hr tag. Placement and colour are reset by separate methods.
 * The constructor calls both, so the first showing starts from the same state as later ones.
 */
#include "markup/TLine.h"

#include "markup/core/LineMarkup.h"
#include "markup/widgets/AlignmentBoxes.h"
#include "markup/widgets/ColorList.h"
#include "markup/widgets/FormBuilder.h"
#include "markup/widgets/SpinEdit.h"

TLine::TLine(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TLine"), QStringLiteral("Вставка линии"), QSize(272, 172),
                  TitleButtons::Close)
{
    FormBuilder form(this);
    form.label(QStringLiteral("Ширина:"), {16, 4});
    form.label(QStringLiteral("Высота:"), {16, 44});
    form.label(QStringLiteral("Цвет:"), {16, 84});
    form.separator({8, 121}, 249);

    form.closingButtons(this, {184, 137});
    m_alignment = new AlignmentBoxes(form, 136, {"bsSkinCheckRadioBox1", "bsSkinCheckRadioBox2", "bsSkinCheckRadioBox3"},
                                     this);
    bsSkinSpinEdit1 = form.add<SpinEdit>("bsSkinSpinEdit1", {8, 20, 120, 20});
    bsSkinSpinEdit2 = form.add<SpinEdit>("bsSkinSpinEdit2", {8, 60, 120, 20});
    bsSkinEdit1 = form.add<ColorList>("bsSkinEdit1", {8, 101, 120, 20});

    resetPlacement();
    resetColor();
}

void TLine::resetPlacement()
{
    m_alignment->select(Alignment::Left);
    bsSkinSpinEdit1->setValue(0);
    bsSkinSpinEdit2->setValue(0);
}

void TLine::resetColor()
{
    bsSkinEdit1->setColor(0x000000);
}

QString TLine::markup() const
{
    // Sizes are read as the spin boxes' displayed texts, not as their numbers, and the colour as
    // the list's text, so the tag holds exactly what the user saw.
    return LineMarkup::build({.width = bsSkinSpinEdit1->text(),
                              .height = bsSkinSpinEdit2->text(),
                              .align = m_alignment->alignment(),
                              .color = bsSkinEdit1->text()});
}
