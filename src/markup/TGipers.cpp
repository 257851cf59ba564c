/*
 * Builds the hyperlink dialog, where four radio buttons choose what the link points to. Each radio
 * button is registered with a RadioGroup together with a callback that enables its kind. kind()
 * maps the checked button back to a HyperlinkMarkup::Kind, and markup() hands every field to
 * HyperlinkMarkup::build. The Выбрать... button fills the file edit from an injected picker or
 * from a file dialog built on first use.
 */
#include "markup/TGipers.h"

#include "markup/widgets/FormParts.h"
#include "markup/widgets/RadioGroup.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace FormParts;
using Kind = HyperlinkMarkup::Kind;

TGipers::TGipers(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TGipers"), QStringLiteral("Вставка гиперссылки"), QSize(335, 284),
                  TitleButtons::Close),
      m_site(radio(this, "RadioButton1", QStringLiteral("Ссылка на сайт:"), {8, 4, 113, 17})),
      m_editSite(edit(this, "EditSite", {8, 24, 313, 18})),
      m_file(radio(this, "RadioButton2", QStringLiteral("Ссылка на файл:"), {8, 52, 121, 17})),
      m_editFiles(edit(this, "EditFiles", {8, 72, 233, 18})),
      m_choose(button(this, "BitBtn11", QStringLiteral("Выбрать..."), {247, 71, 75, 25})),
      m_card(radio(this, "RadioButton3", QStringLiteral("Ссылка на карту в своем документе:"), {8, 100, 225, 17})),
      m_editCard(edit(this, "EditCard", {8, 120, 313, 18})),
      m_email(radio(this, "RadioButton4", QStringLiteral("Ссылка на E-mail:"), {8, 148, 113, 17})),
      m_editEM1(edit(this, "EditEM1", {8, 168, 175, 18})),
      m_editEM2(edit(this, "EditEM2", {200, 168, 121, 18})),
      m_editText(edit(this, "EditText", {8, 216, 313, 18})),
      m_kinds(new RadioGroup(this))
{
    useDesignFont(this);
    QPushButton *cancel = button(this, "bsSkinButton1", QStringLiteral("Отмена"), {248, 248, 75, 25});
    QPushButton *ok = button(this, "bsSkinButton2", QStringLiteral("ОК"), {167, 248, 75, 25});
    QPushButton *restore = button(this, "bsSkinButton3", QStringLiteral("Сброс"), {7, 248, 75, 25});
    label(this, QStringLiteral("@"), {184, 168}, true);
    separator(this, {8, 192}, 313);
    label(this, QStringLiteral("Альтернативный текст:"), {16, 200});
    separator(this, {9, 240}, 312);

    m_kinds->add(m_site, [this] { enableKind(Kind::Site); });
    m_kinds->add(m_file, [this] { enableKind(Kind::File); });
    m_kinds->add(m_card, [this] { enableKind(Kind::Card); });
    m_kinds->add(m_email, [this] { enableKind(Kind::Email); });

    connect(m_choose, &QPushButton::clicked, this, &TGipers::BitBtn11Click);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Сброс restores both the field texts and the kind; resetFields alone would keep the chosen
    // kind.
    connect(restore, &QPushButton::clicked, this, [this] {
        resetFields();
        resetKind();
    });

    resetFields();
    resetKind();
}

void TGipers::resetFields()
{
    m_editSite->setText(QStringLiteral("http://"));
    m_editFiles->clear();
    m_editCard->setText(QStringLiteral("#"));
    m_editText->clear();
    m_editEM1->clear();
    m_editEM2->clear();
}

void TGipers::resetKind()
{
    m_kinds->select(m_site);
}

Kind TGipers::kind() const
{
    // Any other button, or no checked button at all, counts as a site link, so kind() always
    // yields a kind.
    const QRadioButton *box = m_kinds->checked();
    if (box == m_file)
        return Kind::File;
    if (box == m_card)
        return Kind::Card;
    if (box == m_email)
        return Kind::Email;
    return Kind::Site;
}

void TGipers::enableKind(Kind kind)
{
    // Each control is enabled for exactly one kind, so after this call only the chosen kind's
    // inputs can be edited; the Выбрать... button follows the file edit.
    m_editSite->setEnabled(kind == Kind::Site);
    m_editFiles->setEnabled(kind == Kind::File);
    m_choose->setEnabled(kind == Kind::File);
    m_editCard->setEnabled(kind == Kind::Card);
    m_editEM1->setEnabled(kind == Kind::Email);
    m_editEM2->setEnabled(kind == Kind::Email);
}

QString TGipers::markup() const
{
    // All six texts are passed whatever the kind; for an e-mail link with mailbox "a" and domain
    // "b", the target becomes mailto:a@b.
    return HyperlinkMarkup::build({kind(), m_editSite->text(), m_editFiles->text(), m_editCard->text(),
                                   m_editEM1->text(), m_editEM2->text(), m_editText->text()});
}

void TGipers::BitBtn11Click()
{
    // An injected picker takes precedence over the dialog. An empty result, as from cancelling,
    // leaves the file edit as it was.
    const QString path = m_picker ? m_picker() : openFile();
    if (!path.isEmpty())
        m_editFiles->setText(path);
}

QString TGipers::openFile()
{
    // The file dialog is created once as a child of this dialog, and later clicks reuse it.
    if (!m_openDialog) {
        m_openDialog = new QFileDialog(this, QStringLiteral("Открыть"));
        m_openDialog->setObjectName(QStringLiteral("OpenDialog1"));
        m_openDialog->setFileMode(QFileDialog::ExistingFile);
        m_openDialog->setAcceptMode(QFileDialog::AcceptOpen);
        m_openDialog->setNameFilters({QStringLiteral("WML файлы (*.wml)"), QStringLiteral("Мелодии (*.mid *.mmf)"),
                                      QStringLiteral("Java файлы (*.jar *.jad)"), QStringLiteral("Sis файлы (*.sis)")});
    }
    // Each opening starts again from the first filter, the WML one, whatever filter was chosen
    // last time.
    m_openDialog->selectNameFilter(m_openDialog->nameFilters().constFirst());
    // Cancelling, or accepting with nothing selected, yields an empty string, which BitBtn11Click
    // treats as no choice.
    if (m_openDialog->exec() != QDialog::Accepted || m_openDialog->selectedFiles().isEmpty())
        return {};
    return m_openDialog->selectedFiles().constFirst();
}
