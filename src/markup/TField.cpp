/*
 * Builds the input-field dialog: five line edits for the input element's attributes, plus OK,
 * Cancel and a reset button. The edits are created in the member initializer list, so they exist
 * before the labels and buttons are placed around them. markup() reads their texts straight into
 * InputFieldMarkup::build, which writes them unchanged.
 */
#include "markup/TField.h"

#include "markup/core/InputFieldMarkup.h"
#include "markup/widgets/FormParts.h"

#include <QLineEdit>
#include <QPushButton>

using namespace FormParts;

TField::TField(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TField"), QStringLiteral("Вставка поля"), QSize(335, 257),
                  TitleButtons::Close),
      m_name(edit(this, "Edit1", {8, 20, 313, 18})),
      m_format(edit(this, "Edit2", {8, 60, 313, 18})),
      m_maxLength(edit(this, "Edit5", {8, 100, 313, 18})),
      m_size(edit(this, "Edit4", {8, 140, 313, 18})),
      m_title(edit(this, "Edit3", {8, 189, 313, 18}))
{
    useDesignFont(this);
    QPushButton *cancel = button(this, "bsSkinButton1", QStringLiteral("Отмена"), {248, 221, 75, 25});
    QPushButton *ok = button(this, "bsSkinButton2", QStringLiteral("ОК"), {167, 221, 75, 25});
    QPushButton *restore = button(this, "bsSkinButton3", QStringLiteral("Сброс"), {7, 221, 75, 25});
    label(this, QStringLiteral("Название:"), {16, 4});
    label(this, QStringLiteral("Формат ввода:"), {16, 44});
    label(this, QStringLiteral("Максимальное количество символов:"), {16, 84});
    label(this, QStringLiteral("Ширина поля:"), {16, 124});
    separator(this, {8, 165}, 313);
    label(this, QStringLiteral("Альтернативный текст:"), {16, 173});
    separator(this, {9, 213}, 312);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Сброс only empties the edits; unlike OK and Отмена, it leaves the dialog open.
    connect(restore, &QPushButton::clicked, this, &TField::reset);
}

void TField::reset()
{
    for (QLineEdit *edit : {m_name, m_format, m_maxLength, m_size, m_title})
        edit->clear();
}

QString TField::markup() const
{
    // The texts follow the order of InputFieldMarkup::Fields (name, format, maxLength, size,
    // title); swapping two here would swap two attributes in the output.
    return InputFieldMarkup::build(
        {m_name->text(), m_format->text(), m_maxLength->text(), m_size->text(), m_title->text()});
}
