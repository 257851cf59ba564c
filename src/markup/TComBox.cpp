#include "markup/TComBox.h"

#include "markup/core/SelectMarkup.h"
#include "markup/widgets/FormParts.h"
#include "markup/widgets/RadioGroup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace FormParts;

namespace {

int rowTop(int row)
{
    return 108 + 24 * row;
}

} // namespace

TComBox::TComBox(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TComBox"), QStringLiteral("Вставка выпадающего меню"), QSize(294, 337),
                  TitleButtons::Close),
      m_countGroup(new RadioGroup(this))
{
    useDesignFont(this);
    // Created in tab order: the counts, name and title, the values, the texts, the buttons.
    for (int i = 0; i < maxItems; ++i) {
        const QByteArray name = "RadioButton" + QByteArray::number(i + 1);
        m_counts[i] = radio(this, name.constData(), QString::number(i + 1), {16 + 32 * i, 20, 33, 17});
        m_countGroup->add(m_counts[i], [this, i] { enableRows(i + 1); });
    }
    m_name = edit(this, "Edit1", {8, 60, 129, 18});
    m_title = edit(this, "Edit2", {152, 60, 129, 18});
    for (int i = 0; i < maxItems; ++i)
        m_values[i] = edit(this, ("EditName" + QByteArray::number(i + 1)).constData(), {8, rowTop(i), 129, 18});
    for (int i = 0; i < maxItems; ++i)
        m_texts[i] = edit(this, ("EditTitle" + QByteArray::number(i + 1)).constData(), {152, rowTop(i), 129, 18});
    QPushButton *cancel = button(this, "bsSkinButton1", QStringLiteral("Отмена"), {206, 302, 75, 25});
    QPushButton *ok = button(this, "bsSkinButton2", QStringLiteral("ОК"), {125, 302, 75, 25});
    QPushButton *restore = button(this, "bsSkinButton3", QStringLiteral("Сброс"), {7, 302, 75, 25});

    label(this, QStringLiteral("Выберите количество пунктов в меню:"), {16, 4});
    separator(this, {8, 40}, 273)->setObjectName(QStringLiteral("Bevel1"));
    label(this, QStringLiteral("Имя:"), {16, 44});
    label(this, QStringLiteral("Заглавие:"), {160, 44});
    separator(this, {8, 85}, 273)->setObjectName(QStringLiteral("Bevel2"));
    label(this, QStringLiteral("Значение:"), {16, 92});
    label(this, QStringLiteral("Текст:"), {160, 92});

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(restore, &QPushButton::clicked, this, &TComBox::reset);

    reset();
}

void TComBox::reset()
{
    m_name->clear();
    m_title->clear();
    m_countGroup->select(m_counts.front());
    for (QLineEdit *value : m_values)
        value->clear();
    for (QLineEdit *text : m_texts)
        text->clear();
}

void TComBox::enableRows(int count)
{
    for (int i = 0; i < maxItems; ++i) {
        m_values[i]->setEnabled(i < count);
        m_texts[i]->setEnabled(i < count);
    }
}

int TComBox::itemCount() const
{
    for (int i = 0; i < maxItems; ++i)
        if (m_counts[i]->isChecked())
            return i + 1;
    return 1;
}

QString TComBox::markup() const
{
    SelectMarkup::Fields fields{m_name->text(), m_title->text(), {}};
    for (int i = 0; i < itemCount(); ++i)
        fields.options.append({m_values[i]->text(), m_texts[i]->text()});
    return SelectMarkup::build(fields);
}
