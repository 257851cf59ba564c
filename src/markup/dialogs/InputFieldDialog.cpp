/*
 * The input field dialog collects a name, an input format, a maximum length, a field width and an
 * alternative text in five plain edits. It passes their texts, in that order, to
 * InputFieldMarkup::build. The constructor does not call reset, so the edits start in QLineEdit's
 * default empty state.
 */
#include "markup/dialogs/InputFieldDialog.h"

#include "markup/core/InputFieldMarkup.h"
#include "widgets/FormBuilder.h"

#include <QLineEdit>

InputFieldDialog::InputFieldDialog(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TField"), QStringLiteral("Вставка поля"), QSize(335, 257),
                  TitleButtons::Close)
{
    FormBuilder form(this);
    m_name = form.edit("Edit1", {8, 20, 313, 18});
    m_format = form.edit("Edit2", {8, 60, 313, 18});
    m_maxLength = form.edit("Edit5", {8, 100, 313, 18});
    m_size = form.edit("Edit4", {8, 140, 313, 18});
    // The object-name numbers do not follow field order: Edit3 holds the alternative text and
    // Edit5 the maximum length.
    m_title = form.edit("Edit3", {8, 189, 313, 18});
    // The closing buttons' callback is reset, which empties all five edits.
    form.closingButtons(this, {248, 221}, [this] { reset(); });
    form.label(QStringLiteral("Название:"), {16, 4});
    form.label(QStringLiteral("Формат ввода:"), {16, 44});
    form.label(QStringLiteral("Максимальное количество символов:"), {16, 84});
    form.label(QStringLiteral("Ширина поля:"), {16, 124});
    form.separator({8, 165}, 313);
    form.label(QStringLiteral("Альтернативный текст:"), {16, 173});
    form.separator({9, 213}, 312);
}

void InputFieldDialog::reset()
{
    for (QLineEdit *edit : {m_name, m_format, m_maxLength, m_size, m_title})
        edit->clear();
}

QString InputFieldDialog::markup() const
{
    // The braced order must match the five fields of InputFieldMarkup's argument type. The length
    // and width texts are passed without any check that they are numbers.
    return InputFieldMarkup::build(
        {m_name->text(), m_format->text(), m_maxLength->text(), m_size->text(), m_title->text()});
}
