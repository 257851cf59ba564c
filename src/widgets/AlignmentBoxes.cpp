/*
 * Builds an alignment chooser on a form: FormBuilder places the caption and three radio boxes, and
 * a RadioGroup owned by this object makes them exclusive. The boxes join the group without
 * handlers, and an Alignment value serves directly as a box index in both directions.
 */
#include "widgets/AlignmentBoxes.h"

#include "widgets/FormBuilder.h"
#include "widgets/RadioGroup.h"

#include <QRadioButton>

namespace {

// The boxes stand in the order of the alignments, so an alignment indexes its box.
static_assert(int(Alignment::Left) == 0 && int(Alignment::Center) == 1 && int(Alignment::Right) == 2);

// One box's caption, its top edge and its designed width. The rows stand 24 pixels apart and are
// each 25 high.
struct Design {
    const char *caption;
    int top;
    int width;
};

constexpr std::array<Design, 3> designs{{
    {"По левому краю", 16, 113},
    {"По центру", 40, 81},
    {"По правому краю", 64, 121},
}};

} // namespace

AlignmentBoxes::AlignmentBoxes(FormBuilder &form, int left, const std::array<QAnyStringView, 3> &names,
                               QObject *parent)
    : QObject(parent), m_group(new RadioGroup(this))
{
    form.label(QStringLiteral("Выравнивание:"), {left + 8, 4});
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        const Design &design = designs[i];
        m_boxes[i] = form.radio(names[i], QString::fromUtf8(design.caption), {left, design.top, design.width, 25});
        m_group->add(m_boxes[i]);
    }
}

void AlignmentBoxes::select(Alignment align)
{
    m_group->select(m_boxes[std::size_t(align)]);
}

Alignment AlignmentBoxes::alignment() const
{
    const QRadioButton *checked = m_group->checked();
    // Only boxes 1 and 2 are tested, so box 0 and having no box checked at all both give Left.
    if (checked == m_boxes[1])
        return Alignment::Center;
    if (checked == m_boxes[2])
        return Alignment::Right;
    return Alignment::Left;
}
