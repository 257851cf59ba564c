#pragma once

#include "widgets/FixedDialog.h"

class QLineEdit;

// The soft-key button dialog: a do element of type "accept" going to a link.
class SoftKeyDialog : public FixedDialog
{
    Q_OBJECT

public:
    explicit SoftKeyDialog(QWidget *parent = nullptr);

    // An empty label and the link "http://".
    void reset();
    QString markup() const;

private:
    QLineEdit *m_label = nullptr;
    QLineEdit *m_link = nullptr;
};
