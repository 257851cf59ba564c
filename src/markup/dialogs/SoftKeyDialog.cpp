#include "markup/dialogs/SoftKeyDialog.h"

#include "markup/core/SoftKeyMarkup.h"
#include "widgets/FormBuilder.h"

#include <QLineEdit>

SoftKeyDialog::SoftKeyDialog(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TButtonV"), QStringLiteral("Вставка кнопки"), QSize(335, 123),
                  TitleButtons::Close)
{
    FormBuilder form(this);
    m_label = form.edit("Edit1", {8, 20, 313, 18});
    m_link = form.edit("Edit2", {8, 60, 313, 18});
    // No reset callback is given to the closing buttons, so restoring the fields is left to
    // callers of reset.
    form.closingButtons(this, {248, 87});
    form.label(QStringLiteral("Название:"), {16, 4});
    form.label(QStringLiteral("Ссылка:"), {16, 44});
    reset();
}

void SoftKeyDialog::reset()
{
    m_label->clear();
    m_link->setText(QStringLiteral("http://"));
}

QString SoftKeyDialog::markup() const
{
    return SoftKeyMarkup::build({m_label->text(), m_link->text()});
}
