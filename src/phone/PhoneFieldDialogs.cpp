/*
 * Two modal editors for a phone field, both using the ОК/Отмена box from okCancel().
 * PhoneInputDialog filters typing through FormatValidator and sets ОК from hasAcceptableInput()
 * after each text change. PhoneSelectDialog lists the options, ticked for a multiple select, and
 * chosen() reads the result back as option indices.
 */
#include "phone/PhoneFieldDialogs.h"

#include "phone/core/InputFormatPrefix.h"
#include "phone/core/PhoneAgent.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

namespace {

// Accepts what the input takes; what is only a start of it stays open for typing.
class FormatValidator : public QValidator
{
public:
    FormatValidator(QString format, bool emptyOk, QObject *parent)
        : QValidator(parent), m_format(std::move(format)), m_emptyOk(emptyOk)
    {
    }

    State validate(QString &input, int &) const override
    {
        // An empty value is Acceptable only with emptyok. Otherwise it is Intermediate, so typing
        // can go on but ОК stays off.
        if (input.isEmpty())
            return m_emptyOk ? Acceptable : Intermediate;
        if (m_format.isEmpty() || phone::formatAccepts(m_format, input))
            return Acceptable;
        // Invalid makes the line edit refuse the keystroke. Intermediate keeps a partial value
        // that the format's prefix of the same length accepts.
        return phone::formatAccepts(formatPrefix(m_format, input.size()), input) ? Intermediate : Invalid;
    }

private:
    QString m_format;
    bool m_emptyOk;
};

QDialogButtonBox *okCancel(QDialog *dialog)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    // The standard buttons are relabelled, and their accepted and rejected signals close the
    // dialog with the matching result.
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("ОК"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace

PhoneInputDialog::PhoneInputDialog(const phone::Focusable &input, QWidget *parent)
    : QDialog(parent), m_editor(new QLineEdit(input.value, this)), m_buttons(okCancel(this))
{
    setObjectName(QStringLiteral("phoneInput"));
    setWindowTitle(input.title.isEmpty() ? QStringLiteral("Ввод") : input.title);
    auto *layout = new QVBoxLayout(this);
    if (!input.format.isEmpty())
        layout->addWidget(new QLabel(QStringLiteral("Формат: %1").arg(input.format), this));
    // The validator is parented to the editor, so it is deleted with it.
    m_editor->setValidator(new FormatValidator(input.format, input.emptyOk, m_editor));
    // Only a positive maxlength limits the editor; zero or less leaves QLineEdit's own default
    // limit.
    if (input.maxLength > 0)
        m_editor->setMaxLength(input.maxLength);
    if (input.password)
        m_editor->setEchoMode(QLineEdit::Password);
    // An untitled input falls back to its name for screen readers.
    m_editor->setAccessibleName(input.title.isEmpty() ? input.name : input.title);
    layout->addWidget(m_editor);
    layout->addWidget(m_buttons);
    connect(m_editor, &QLineEdit::textChanged, this, &PhoneInputDialog::updateOk);
    // It is called once here so the initial value decides whether ОК starts enabled.
    updateOk();
}

QString PhoneInputDialog::value() const
{
    return m_editor->text();
}

void PhoneInputDialog::updateOk()
{
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(m_editor->hasAcceptableInput());
}

PhoneSelectDialog::PhoneSelectDialog(const phone::Focusable &select, QWidget *parent)
    : QDialog(parent), m_multiple(select.multiple), m_options(new QListWidget(this)), m_buttons(okCancel(this))
{
    setObjectName(QStringLiteral("phoneSelect"));
    setWindowTitle(select.title.isEmpty() ? QStringLiteral("Выбор") : select.title);
    auto *layout = new QVBoxLayout(this);
    for (int i = 0; i < select.options.size(); ++i) {
        auto *item = new QListWidgetItem(select.options.at(i), m_options);
        if (m_multiple)
            item->setCheckState(select.chosen.contains(i) ? Qt::Checked : Qt::Unchecked);
    }
    // The current row starts at the first chosen option, or at row 0 when none is chosen.
    m_options->setCurrentRow(select.chosen.isEmpty() ? 0 : select.chosen.first());
    // Only a single select closes on activation. A multiple select closes through its buttons.
    if (!m_multiple)
        connect(m_options, &QListWidget::itemActivated, this, &QDialog::accept);
    layout->addWidget(m_options);
    layout->addWidget(m_buttons);
}

QList<int> PhoneSelectDialog::chosen() const
{
    QList<int> chosen;
    for (int i = 0; i < m_options->count(); ++i) {
        // For a single select the current row is the answer: row 2 of three options gives {2}, and
        // with no current row the list comes back empty.
        const bool picked = m_multiple ? m_options->item(i)->checkState() == Qt::Checked : m_options->currentRow() == i;
        if (picked)
            chosen.append(i);
    }
    return chosen;
}
