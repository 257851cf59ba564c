#pragma once

#include "platform/FixedDialog.h"

class QLineEdit;

// The input field dialog: one input element with all five attributes.
class TField : public FixedDialog
{
    Q_OBJECT

public:
    explicit TField(QWidget *parent = nullptr);

    // Empties the five edits.
    void reset();
    QString markup() const;

private:
    QLineEdit *m_name;
    QLineEdit *m_format;
    QLineEdit *m_maxLength;
    QLineEdit *m_size;
    QLineEdit *m_title;
};
