/*
 * The line dialog gathers width, height, alignment and colour for a horizontal line and passes
 * them to LineMarkup::build, reading the sizes as the spin boxes' displayed text. Resetting is
 * split in two: resetPlacement restores alignment and sizes, and resetColor restores the colour,
 * so each can be applied at its own moment. The constructor applies both.
 */
#include "markup/dialogs/LineDialog.h"

#include "markup/core/LineMarkup.h"
#include "widgets/AlignmentBoxes.h"
#include "widgets/ColorList.h"
#include "widgets/FormBuilder.h"
#include "widgets/SpinEdit.h"

LineDialog::LineDialog(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TLine"), QStringLiteral("Вставка линии"), QSize(272, 172),
                  TitleButtons::Close)
{
    FormBuilder form(this);
    form.label(QStringLiteral("Ширина:"), {16, 4});
    form.label(QStringLiteral("Высота:"), {16, 44});
    form.label(QStringLiteral("Цвет:"), {16, 84});
    form.separator({8, 121}, 249);

    // No reset callback is passed here, so restoring depends on callers using resetPlacement and
    // resetColor.
    form.closingButtons(this, {184, 137});
    m_alignment = new AlignmentBoxes(form, 136, {"bsSkinCheckRadioBox1", "bsSkinCheckRadioBox2", "bsSkinCheckRadioBox3"},
                                     this);
    m_width = form.add<SpinEdit>("bsSkinSpinEdit1", {8, 20, 120, 20});
    m_height = form.add<SpinEdit>("bsSkinSpinEdit2", {8, 60, 120, 20});
    m_colour = form.add<ColorList>("bsSkinEdit1", {8, 101, 120, 20});

    resetPlacement();
    resetColor();
}

void LineDialog::resetPlacement()
{
    m_alignment->select(Alignment::Left);
    // Both sizes start at zero.
    m_width->setValue(0);
    m_height->setValue(0);
}

void LineDialog::resetColor()
{
    // 0x000000 is black.
    m_colour->setColor(0x000000);
}

QString LineDialog::markup() const
{
    // The designated initializers must keep the member order of LineMarkup's argument type.
    return LineMarkup::build({.width = m_width->text(),
                              .height = m_height->text(),
                              .align = m_alignment->alignment(),
                              .color = m_colour->text()});
}
