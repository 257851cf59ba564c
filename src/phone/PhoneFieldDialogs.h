#pragma once

#include "phone/core/PhoneScreen.h"

#include <QDialog>

class QDialogButtonBox;
class QLineEdit;
class QListWidget;

// The phone's one-line editor for an input: typing that cannot lead to the
// input's `format` is refused, `maxlength` limits it, a password is hidden,
// and "ОК" is offered only for a value the input takes (empty only with emptyok).
class PhoneInputDialog : public QDialog
{
    Q_OBJECT

public:
    PhoneInputDialog(const phone::Focusable &input, QWidget *parent);

    QString value() const;
    QLineEdit *editor() const { return m_editor; }
    QDialogButtonBox *buttons() const { return m_buttons; }

private:
    void updateOk();

    QLineEdit *m_editor;
    QDialogButtonBox *m_buttons;
};

// The option list of a select: one option chosen by Enter (or a click on
// "ОК"), or, for a multiple select, options ticked and then "ОК".
class PhoneSelectDialog : public QDialog
{
    Q_OBJECT

public:
    PhoneSelectDialog(const phone::Focusable &select, QWidget *parent);

    QList<int> chosen() const;
    QListWidget *options() const { return m_options; }
    QDialogButtonBox *buttons() const { return m_buttons; }

private:
    bool m_multiple;
    QListWidget *m_options;
    QDialogButtonBox *m_buttons;
};
