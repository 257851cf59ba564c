#pragma once

#include "markup/widgets/FilePicker.h"
#include "platform/FixedDialog.h"

class ColorList;
class QLineEdit;
class QPushButton;
class QRadioButton;
class RadioGroup;
class SpinEdit;

// The image element dialog: a picture file, an address, or an own placeholder image.
class TPicture : public FixedDialog
{
    Q_OBJECT

public:
    explicit TPicture(QWidget *parent = nullptr);

    // The fields as every showing starts: source file, empty texts, "http://",
    // sizes "32", "Black", the own-image controls disabled. Also "Сброс".
    void reset();
    QString markup() const;
    // The colour box, which the launchers disable before showing.
    ColorList *colorBox() const { return EditColor; }
    FilePicker &picker() { return m_picker; }

private:
    void enableSource(QRadioButton *source);
    void BitBtn11Click();

    RadioGroup *m_sources;
    QRadioButton *RadioButton1;
    QLineEdit *Edit1;
    QRadioButton *RadioButton2;
    QLineEdit *Edit2;
    QRadioButton *RadioButton3;
    QLineEdit *Edit4;
    SpinEdit *EditWidth;
    SpinEdit *EditHeight;
    QPushButton *BitBtn11;       // "Выбрать..."
    QLineEdit *Edit3;
    ColorList *EditColor;
    FilePicker m_picker;
};
