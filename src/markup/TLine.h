#pragma once

#include "platform/FixedDialog.h"

class ColorList;
class QPushButton;
class QRadioButton;
class RadioGroup;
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
    QPushButton *bsSkinButton1;  // "Отмена"
    QPushButton *bsSkinButton2;  // "ОК"
    RadioGroup *m_alignment;
    QRadioButton *bsSkinCheckRadioBox1;
    QRadioButton *bsSkinCheckRadioBox2;
    QRadioButton *bsSkinCheckRadioBox3;
    SpinEdit *bsSkinSpinEdit1;
    SpinEdit *bsSkinSpinEdit2;
    ColorList *bsSkinEdit1;
};
