#pragma once

#include "wml/core/Alignment.h"

#include <QAnyStringView>
#include <QObject>

#include <array>

class FormBuilder;
class QRadioButton;
class RadioGroup;

// The three radio boxes that choose a horizontal alignment, "По левому краю",
// "По центру" and "По правому краю", one under the other below the caption
// "Выравнивание:" at the top of a form.
class AlignmentBoxes : public QObject
{
    Q_OBJECT

public:
    // Makes the caption and the boxes on `form`, the boxes in that order, at column `left`, named `names`.
    AlignmentBoxes(FormBuilder &form, int left, const std::array<QAnyStringView, 3> &names, QObject *parent);

    void select(Alignment align);
    Alignment alignment() const;

private:
    RadioGroup *m_group;
    std::array<QRadioButton *, 3> m_boxes{};
};
