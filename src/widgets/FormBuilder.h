#pragma once

#include <QAnyStringView>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Puts controls, named after the form's components, at their designed places
// on a form or one of its pages. Make them in tab order: the focus chain
// follows the order of creation.
class FormBuilder
{
public:
    explicit FormBuilder(QWidget *form) : m_form(form) {}

    template<typename Control>
    Control *add(QAnyStringView name, const QRect &place)
    {
        auto *control = new Control(m_form);
        control->setObjectName(name);
        control->setGeometry(place);
        return control;
    }

    QLineEdit *edit(QAnyStringView name, const QRect &place);
    // A push button that Enter never presses on its own, so Enter in a field does nothing.
    QPushButton *button(QAnyStringView name, const QString &caption, const QRect &place);
    // A radio box, widened where its caption would not fit the designed width.
    QRadioButton *radio(QAnyStringView name, const QString &caption, const QRect &place);
    // A caption as wide as its text, its top-left corner at `at`.
    QLabel *label(const QString &text, QPoint at, QFont::Weight weight = QFont::Normal);
    // A sunken horizontal line.
    QFrame *separator(QPoint at, int width);

    // The element dialogs' closing row, made in this order: "Отмена" (bsSkinButton1)
    // at `cancelAt`, rejecting the dialog; "ОК" (bsSkinButton2) just left of it,
    // accepting it; and, when `restore` is given, "Сброс" (bsSkinButton3) at the
    // row's left end, running `restore` and leaving the dialog open.
    void closingButtons(QDialog *dialog, QPoint cancelAt, std::function<void()> restore = {});

private:
    QWidget *m_form;
};
