#pragma once

#include "widgets/FilePicker.h"
#include "widgets/FixedDialog.h"

class QLineEdit;
class QPushButton;
class SpinEdit;

// The timer element dialog: a card that goes to another page when its timer expires.
class TimerDialog : public FixedDialog
{
    Q_OBJECT

public:
    explicit TimerDialog(QWidget *parent = nullptr);

    // The fields as every showing starts: timer value "0", no page.
    void reset();
    QString markup() const;
    FilePicker &picker() { return m_picker; }

private:
    void choosePage();

    SpinEdit *m_delay;
    QLineEdit *m_page;
    QPushButton *m_choose;  // "Выбрать..."
    QPushButton *m_ok;  // "ОК"
    QPushButton *m_cancel;  // "Отмена"
    FilePicker m_picker;
};
