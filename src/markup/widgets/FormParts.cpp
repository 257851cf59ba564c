/*
 * Free helpers that create the element dialogs' controls as children of a form, each named and
 * given its designed rectangle through place(), plus a fixed design font for a whole form. Every
 * creator passes `form` as the parent, so Qt's parent ownership deletes the controls together with
 * the form. Since creation order is the tab order, callers must create controls in the order focus
 * should move.
 */
#include "markup/widgets/FormParts.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace FormParts {

namespace {

template<typename Control>
Control *place(Control *control, const char *name, QRect geometry)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

} // namespace

void useDesignFont(QWidget *form)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // A pixel size, unlike a point size, keeps the 11-pixel height at any screen resolution. The
    // style hint lets font matching pick a sans-serif face when the named family is missing.
    font.setPixelSize(11);
    form->setFont(font);
}

QLineEdit *edit(QWidget *form, const char *name, QRect geometry)
{
    return place(new QLineEdit(form), name, geometry);
}

QPushButton *button(QWidget *form, const char *name, const QString &caption, QRect geometry)
{
    auto *control = place(new QPushButton(caption, form), name, geometry);
    control->setAutoDefault(false);
    return control;
}

QRadioButton *radio(QWidget *form, const char *name, const QString &caption, QRect geometry)
{
    return place(new QRadioButton(caption, form), name, geometry);
}

QLabel *label(QWidget *form, const QString &caption, QPoint at, bool bold)
{
    auto *control = new QLabel(caption, form);
    if (bold) {
        QFont font = control->font();
        font.setBold(true);
        control->setFont(font);
    }
    // The label is sized after the bold font is set, so bold text gets its wider box.
    control->adjustSize();
    control->move(at);
    return control;
}

QFrame *separator(QWidget *form, QPoint at, int width)
{
    auto *line = new QFrame(form);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(at.x(), at.y(), width, 2);
    return line;
}

} // namespace FormParts
