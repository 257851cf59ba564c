#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

// Puts named controls at fixed places on a form or page. Controls that take
// focus are tabbed through in the order they are added.
class FormBuilder
{
public:
    explicit FormBuilder(QWidget *form) : m_form(form) {}

    template<typename Control>
    Control *add(const QString &name, const QRect &place)
    {
        auto *control = new Control(m_form);
        control->setObjectName(name);
        control->setGeometry(place);
        return control;
    }

    QPushButton *button(const QString &name, const QString &caption, const QRect &place);
    QRadioButton *radio(const QString &name, const QString &caption, const QRect &place);
    // A caption at its top-left corner, as wide as its text.
    QLabel *label(const QString &text, int left, int top);
    // A sunken horizontal line.
    QFrame *separator(int left, int top, int width);

private:
    QWidget *m_form;
};
