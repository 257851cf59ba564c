/*
 * The drop-down menu dialog shows eight count radios and eight value/text row pairs. Choosing
 * count n enables the first n rows through enableRows. markup reads the count back and adds one
 * option per enabled row, in row order, before calling SelectMarkup::build. Rows past the count
 * keep their text but are left out.
 */
#include "markup/dialogs/SelectDialog.h"

#include "markup/core/SelectMarkup.h"
#include "widgets/FormBuilder.h"
#include "widgets/RadioGroup.h"

#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Rows start at 108 and are 24 apart, so the last row (index 7) sits at 276.
int rowTop(int row)
{
    return 108 + 24 * row;
}

} // namespace

SelectDialog::SelectDialog(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TComBox"), QStringLiteral("Вставка выпадающего меню"), QSize(294, 337),
                  TitleButtons::Close),
      m_countGroup(new RadioGroup(this))
{
    FormBuilder form(this);
    // Created in tab order: the counts, name and title, the values, the texts, the buttons.
    for (int i = 0; i < maxItems; ++i) {
        // Count radios sit 32 apart from x 16 and are labelled 1 to 8; radio i stands for i + 1
        // items.
        m_counts[i] = form.radio(QStringLiteral("RadioButton%1").arg(i + 1), QString::number(i + 1),
                                 {16 + 32 * i, 20, 33, 17});
        // The index is captured by value, so each radio enables its own number of rows.
        m_countGroup->add(m_counts[i], [this, i] { enableRows(i + 1); });
    }
    m_name = form.edit("Edit1", {8, 60, 129, 18});
    m_title = form.edit("Edit2", {152, 60, 129, 18});
    for (int i = 0; i < maxItems; ++i)
        m_values[i] = form.edit(QStringLiteral("EditName%1").arg(i + 1), {8, rowTop(i), 129, 18});
    for (int i = 0; i < maxItems; ++i)
        m_texts[i] = form.edit(QStringLiteral("EditTitle%1").arg(i + 1), {152, rowTop(i), 129, 18});
    // The closing buttons' callback is reset, so the fields return to one item with every box
    // empty.
    form.closingButtons(this, {206, 302}, [this] { reset(); });

    form.label(QStringLiteral("Выберите количество пунктов в меню:"), {16, 4});
    form.separator({8, 40}, 273)->setObjectName(QStringLiteral("Bevel1"));
    form.label(QStringLiteral("Имя:"), {16, 44});
    form.label(QStringLiteral("Заглавие:"), {160, 44});
    form.separator({8, 85}, 273)->setObjectName(QStringLiteral("Bevel2"));
    form.label(QStringLiteral("Значение:"), {16, 92});
    form.label(QStringLiteral("Текст:"), {160, 92});

    reset();
}

void SelectDialog::reset()
{
    m_name->clear();
    m_title->clear();
    // Selecting the first radio sets the count to one item.
    m_countGroup->select(m_counts.front());
    for (QLineEdit *value : m_values)
        value->clear();
    for (QLineEdit *text : m_texts)
        text->clear();
}

void SelectDialog::enableRows(int count)
{
    for (int i = 0; i < maxItems; ++i) {
        // Disabled rows keep their texts; only markup's count decides which rows are written.
        m_values[i]->setEnabled(i < count);
        m_texts[i]->setEnabled(i < count);
    }
}

int SelectDialog::itemCount() const
{
    for (int i = 0; i < maxItems; ++i)
        if (m_counts[i]->isChecked())
            return i + 1;
    // With no radio checked, the count falls back to one item.
    return 1;
}

QString SelectDialog::markup() const
{
    SelectMarkup::Fields fields{m_name->text(), m_title->text(), {}};
    // itemCount is called again on each pass; nothing here changes the radios, so the bound stays
    // fixed.
    for (int i = 0; i < itemCount(); ++i)
        fields.options.append({m_values[i]->text(), m_texts[i]->text()});
    return SelectMarkup::build(fields);
}
