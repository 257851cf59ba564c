/*
 * The hyperlink dialog offers four link kinds chosen by radio buttons. Each kind has its own edit;
 * e-mail has two, split by an @ label, and one alternative-text edit serves all kinds. The radio
 * group calls enableKind so that only the chosen kind's inputs accept input. markup maps the
 * checked radio back to a kind and hands every field's text to HyperlinkMarkup::build. resetFields
 * and resetKind are separate so that texts can be restored without changing the kind.
 */
#include "markup/dialogs/HyperlinkDialog.h"

#include "widgets/FormBuilder.h"
#include "widgets/RadioGroup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using LinkKind = HyperlinkMarkup::Kind;

// The picker filter is written as description|patterns pairs, with ; between the patterns of one
// pair.
HyperlinkDialog::HyperlinkDialog(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TGipers"), QStringLiteral("Вставка гиперссылки"), QSize(335, 284),
                  TitleButtons::Close),
      m_kinds(new RadioGroup(this)),
      m_picker(QStringLiteral("OpenDialog1"), QStringLiteral("Открыть"),
               QStringLiteral("WML файлы (*.wml)|*.wml|Мелодии (*.mid *.mmf)|*.mid;*.mmf|"
                              "Java файлы (*.jar *.jad)|*.jar;*.jad|Sis файлы (*.sis)|*.sis"))
{
    FormBuilder form(this);
    m_site = form.radio("RadioButton1", QStringLiteral("Ссылка на сайт:"), {8, 4, 113, 17});
    m_editSite = form.edit("EditSite", {8, 24, 313, 18});
    m_file = form.radio("RadioButton2", QStringLiteral("Ссылка на файл:"), {8, 52, 121, 17});
    m_editFiles = form.edit("EditFiles", {8, 72, 233, 18});
    m_choose = form.button("BitBtn11", QStringLiteral("Выбрать..."), {247, 71, 75, 25});
    m_card = form.radio("RadioButton3", QStringLiteral("Ссылка на карту в своем документе:"), {8, 100, 225, 17});
    m_editCard = form.edit("EditCard", {8, 120, 313, 18});
    m_email = form.radio("RadioButton4", QStringLiteral("Ссылка на E-mail:"), {8, 148, 113, 17});
    m_editEM1 = form.edit("EditEM1", {8, 168, 175, 18});
    m_editEM2 = form.edit("EditEM2", {200, 168, 121, 18});
    m_editText = form.edit("EditText", {8, 216, 313, 18});
    // Texts are restored first, then the kind and its enabling.
    form.closingButtons(this, {248, 248}, [this] {
        resetFields();
        resetKind();
    });
    form.label(QStringLiteral("@"), {184, 168}, QFont::Bold);
    form.separator({8, 192}, 313);
    form.label(QStringLiteral("Альтернативный текст:"), {16, 200});
    form.separator({9, 240}, 312);

    // Each radio is registered with the kind it stands for; enableKind then switches the matching
    // inputs on.
    m_kinds->add(m_site, [this] { enableKind(LinkKind::Site); });
    m_kinds->add(m_file, [this] { enableKind(LinkKind::File); });
    m_kinds->add(m_card, [this] { enableKind(LinkKind::Card); });
    m_kinds->add(m_email, [this] { enableKind(LinkKind::Email); });
    connect(m_choose, &QPushButton::clicked, this, &HyperlinkDialog::chooseFile);

    // The same two steps, in the same order, as the closing-button callback.
    resetFields();
    resetKind();
}

void HyperlinkDialog::resetFields()
{
    m_editSite->setText(QStringLiteral("http://"));
    m_editFiles->clear();
    m_editCard->setText(QStringLiteral("#"));
    m_editText->clear();
    m_editEM1->clear();
    m_editEM2->clear();
}

void HyperlinkDialog::resetKind()
{
    m_kinds->select(m_site);
}

// Maps the checked radio back to a kind. Anything that is not the file, card or e-mail radio,
// including no checked radio, counts as Site.
LinkKind HyperlinkDialog::kind() const
{
    const QRadioButton *box = m_kinds->checked();
    if (box == m_file)
        return LinkKind::File;
    if (box == m_card)
        return LinkKind::Card;
    if (box == m_email)
        return LinkKind::Email;
    return LinkKind::Site;
}

void HyperlinkDialog::enableKind(LinkKind kind)
{
    m_editSite->setEnabled(kind == LinkKind::Site);
    m_editFiles->setEnabled(kind == LinkKind::File);
    // The choose button follows the file edit, so it can be pressed only while File is chosen.
    m_choose->setEnabled(kind == LinkKind::File);
    m_editCard->setEnabled(kind == LinkKind::Card);
    m_editEM1->setEnabled(kind == LinkKind::Email);
    m_editEM2->setEnabled(kind == LinkKind::Email);
}

QString HyperlinkDialog::markup() const
{
    // All seven values are passed whatever the kind: the kind, then site, file, card, the two
    // e-mail parts and the alternative text, braced in that order.
    return HyperlinkMarkup::build({kind(), m_editSite->text(), m_editFiles->text(), m_editCard->text(),
                                   m_editEM1->text(), m_editEM2->text(), m_editText->text()});
}

// Delegates to the picker, with the file edit as its target.
void HyperlinkDialog::chooseFile()
{
    m_picker.pickInto(m_editFiles);
}
