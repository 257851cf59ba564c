#pragma once

#include "widgets/FixedDialog.h"

class QLineEdit;

// The input field dialog: one input element with all five attributes.
class InputFieldDialog : public FixedDialog
{
    Q_OBJECT

public:
    explicit InputFieldDialog(QWidget *parent = nullptr);

    // Empties the five edits.
    void reset();
    QString markup() const;

private:
    QLineEdit *m_name = nullptr;
    QLineEdit *m_format = nullptr;
    QLineEdit *m_maxLength = nullptr;
    QLineEdit *m_size = nullptr;
    QLineEdit *m_title = nullptr;
};
