/*
 * Builds the timer dialog: a spin box for the timer value and a page edit that can be filled from
 * a WML file picker. reset() sets the value to 0 and empties the page; it runs at the end of the
 * constructor. markup() passes the spin box's displayed text, not its number, together with the
 * page text.
 */
#include "markup/TTimer.h"

#include "markup/core/TimerMarkup.h"
#include "markup/widgets/FormBuilder.h"
#include "markup/widgets/SpinEdit.h"

#include <QLineEdit>
#include <QPushButton>

TTimer::TTimer(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TTimer"), QStringLiteral("Вставка таймера"), QSize(344, 121),
                  TitleButtons::Close),
      m_picker(QStringLiteral("OpenDialog1"), QStringLiteral("Открыть"), QStringLiteral("WML файлы (*.wml)|*.wml"))
{
    FormBuilder form(this);
    form.label(QStringLiteral("Время таймера:"), {8, 4});
    form.label(QStringLiteral("Страница перехода:"), {8, 44});
    Edit1 = form.add<SpinEdit>("Edit1", {8, 18, 120, 20});
    Edit2 = form.edit("Edit2", {8, 58, 241, 18});
    bsSkinButton1 = form.button("bsSkinButton1", QStringLiteral("Выбрать..."), {256, 57, 75, 25});
    bsSkinButton2 = form.button("bsSkinButton2", QStringLiteral("ОК"), {174, 85, 75, 25});
    bsSkinButton3 = form.button("bsSkinButton3", QStringLiteral("Отмена"), {256, 85, 75, 25});

    // In this dialog the third button cancels and the first picks a file.
    connect(bsSkinButton1, &QPushButton::clicked, this, &TTimer::bsSkinButton1Click);
    connect(bsSkinButton2, &QPushButton::clicked, this, &QDialog::accept);
    connect(bsSkinButton3, &QPushButton::clicked, this, &QDialog::reject);
    reset();
}

void TTimer::reset()
{
    Edit1->setValue(0);
    Edit2->clear();
}

QString TTimer::markup() const
{
    return TimerMarkup::build({.value = Edit1->text(), .page = Edit2->text()});
}

void TTimer::bsSkinButton1Click()
{
    m_picker.pickInto(Edit2);
}
