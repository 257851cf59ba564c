#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// Controls of the element dialogs, placed at their designed geometry and
// named after the form's components. Create them in tab order: the focus
// chain follows the order of creation.
namespace FormParts {

// The designed places leave room for captions in an 8-point face (11 pixels
// high, Arial-wide); the desktop's larger default would clip them.
void useDesignFont(QWidget *form);

QLineEdit *edit(QWidget *form, const char *name, QRect geometry);
// A push button that Enter never presses on its own, so typing Enter in an edit does nothing.
QPushButton *button(QWidget *form, const char *name, const QString &caption, QRect geometry);
QRadioButton *radio(QWidget *form, const char *name, const QString &caption, QRect geometry);
// A caption sized to its text with its top-left corner at `at`.
QLabel *label(QWidget *form, const QString &caption, QPoint at, bool bold = false);
// A sunken horizontal line.
QFrame *separator(QWidget *form, QPoint at, int width);

} // namespace FormParts
