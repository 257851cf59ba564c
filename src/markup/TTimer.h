#pragma once

#include "markup/widgets/FilePicker.h"
#include "platform/FixedDialog.h"

class QLineEdit;
class QPushButton;
class SpinEdit;

// The timer element dialog: a card that goes to another page when its timer expires.
class TTimer : public FixedDialog
{
    Q_OBJECT

public:
    explicit TTimer(QWidget *parent = nullptr);

    // The fields as every showing starts: timer value "0", no page.
    void reset();
    QString markup() const;
    FilePicker &picker() { return m_picker; }

private:
    void bsSkinButton1Click();

    SpinEdit *Edit1;
    QLineEdit *Edit2;
    QPushButton *bsSkinButton1;  // "Выбрать..."
    QPushButton *bsSkinButton2;  // "ОК"
    QPushButton *bsSkinButton3;  // "Отмена"
    FilePicker m_picker;
};
