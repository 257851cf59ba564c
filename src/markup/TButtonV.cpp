#include "markup/TButtonV.h"

#include "markup/core/SoftKeyMarkup.h"
#include "markup/widgets/FormParts.h"

#include <QLineEdit>
#include <QPushButton>

using namespace FormParts;

TButtonV::TButtonV(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TButtonV"), QStringLiteral("Вставка кнопки"), QSize(335, 123),
                  TitleButtons::Close),
      m_label(edit(this, "Edit1", {8, 20, 313, 18})),
      m_link(edit(this, "Edit2", {8, 60, 313, 18}))
{
    useDesignFont(this);
    QPushButton *cancel = button(this, "bsSkinButton1", QStringLiteral("Отмена"), {248, 87, 75, 25});
    QPushButton *ok = button(this, "bsSkinButton2", QStringLiteral("ОК"), {167, 87, 75, 25});
    label(this, QStringLiteral("Название:"), {16, 4});
    label(this, QStringLiteral("Ссылка:"), {16, 44});

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    reset();
}

void TButtonV::reset()
{
    m_label->clear();
    m_link->setText(QStringLiteral("http://"));
}

QString TButtonV::markup() const
{
    return SoftKeyMarkup::build({m_label->text(), m_link->text()});
}
