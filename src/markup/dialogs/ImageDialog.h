#pragma once

#include "widgets/FilePicker.h"
#include "widgets/FixedDialog.h"

class ColorList;
class QLineEdit;
class QPushButton;
class QRadioButton;
class RadioGroup;
class SpinEdit;

// The image element dialog: a picture file, an address, or an own placeholder image.
class ImageDialog : public FixedDialog
{
    Q_OBJECT

public:
    explicit ImageDialog(QWidget *parent = nullptr);

    // The fields as every showing starts: source file, empty texts, "http://",
    // sizes "32", "Black", the own-image controls disabled. Also "Сброс".
    void reset();
    QString markup() const;
    // The colour box, which the launchers disable before showing.
    ColorList *colorBox() const { return m_colour; }
    FilePicker &picker() { return m_picker; }

private:
    void enableSource(QRadioButton *source);
    void chooseImage();

    RadioGroup *m_sources;
    QRadioButton *m_fromFile;
    QLineEdit *m_file;
    QRadioButton *m_fromAddress;
    QLineEdit *m_address;
    QRadioButton *m_ownImage;
    QLineEdit *m_ownName;
    SpinEdit *m_width;
    SpinEdit *m_height;
    QPushButton *m_choose;       // "Выбрать..."
    QLineEdit *m_alt;
    ColorList *m_colour;
    FilePicker m_picker;
};
