#pragma once

#include "platform/FixedDialog.h"

class AlignmentBoxes;
class ColorList;
class SpinEdit;

// The horizontal line dialog.
class TLine : public FixedDialog
{
    Q_OBJECT

public:
    explicit TLine(QWidget *parent = nullptr);

    // What the launchers set before showing: alignment left, both sizes "0".
    void resetPlacement();
    // What the launchers set after closing: the colour "Black".
    void resetColor();
    QString markup() const;

private:
    AlignmentBoxes *m_alignment = nullptr;
    SpinEdit *bsSkinSpinEdit1 = nullptr;
    SpinEdit *bsSkinSpinEdit2 = nullptr;
    ColorList *bsSkinEdit1 = nullptr;
};
