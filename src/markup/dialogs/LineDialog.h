#pragma once

#include "widgets/FixedDialog.h"

class AlignmentBoxes;
class ColorList;
class SpinEdit;

// The horizontal line dialog.
class LineDialog : public FixedDialog
{
    Q_OBJECT

public:
    explicit LineDialog(QWidget *parent = nullptr);

    // What the launchers set before showing: alignment left, both sizes "0".
    void resetPlacement();
    // What the launchers set after closing: the colour "Black".
    void resetColor();
    QString markup() const;

private:
    AlignmentBoxes *m_alignment = nullptr;
    SpinEdit *m_width = nullptr;
    SpinEdit *m_height = nullptr;
    ColorList *m_colour = nullptr;
};
