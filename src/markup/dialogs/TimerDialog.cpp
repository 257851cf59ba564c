/*
 * Builds the timer dialog, with a delay counter and a target page typed in or filled through the
 * picker, and turns them into timer markup with TimerMarkup::build. The constructor ends with
 * reset(), so a new dialog already holds the starting values.
 */
#include "markup/dialogs/TimerDialog.h"

#include "markup/core/TimerMarkup.h"
#include "widgets/FormBuilder.h"
#include "widgets/SpinEdit.h"

#include <QLineEdit>
#include <QPushButton>

TimerDialog::TimerDialog(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TTimer"), QStringLiteral("Вставка таймера"), QSize(344, 121),
                  TitleButtons::Close),
      m_picker(QStringLiteral("OpenDialog1"), QStringLiteral("Открыть"), QStringLiteral("WML файлы (*.wml)|*.wml"))
{
    FormBuilder form(this);
    form.label(QStringLiteral("Время таймера:"), {8, 4});
    form.label(QStringLiteral("Страница перехода:"), {8, 44});
    m_delay = form.add<SpinEdit>("Edit1", {8, 18, 120, 20});
    m_page = form.edit("Edit2", {8, 58, 241, 18});
    m_choose = form.button("bsSkinButton1", QStringLiteral("Выбрать..."), {256, 57, 75, 25});
    m_ok = form.button("bsSkinButton2", QStringLiteral("ОК"), {174, 85, 75, 25});
    m_cancel = form.button("bsSkinButton3", QStringLiteral("Отмена"), {256, 85, 75, 25});

    // In this dialog the third button cancels and the first picks a file.
    connect(m_choose, &QPushButton::clicked, this, &TimerDialog::choosePage);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    reset();
}

void TimerDialog::reset()
{
    m_delay->setValue(0);
    m_page->clear();
}

QString TimerDialog::markup() const
{
    // The delay goes through as the spin box's text, not its number.
    return TimerMarkup::build({.value = m_delay->text(), .page = m_page->text()});
}

void TimerDialog::choosePage()
{
    // Hands the page field itself to the picker, which fills it in.
    m_picker.pickInto(m_page);
}
