/*
 * Builds the image dialog, where three radio buttons choose between a picture file, an address and
 * an own image; markup() turns the chosen source and the fields into PictureMarkup. Registering
 * each button with the RadioGroup ties it to enableSource, which enables only that source's
 * inputs. reset() puts every field back to its opening value; the constructor uses it, and so does
 * the reset action passed to closingButtons.
 */
#include "markup/TPicture.h"

#include "markup/core/PictureMarkup.h"
#include "markup/widgets/ColorList.h"
#include "markup/widgets/FormBuilder.h"
#include "markup/widgets/RadioGroup.h"
#include "markup/widgets/SpinEdit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TPicture::TPicture(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TPicture"), QStringLiteral("Вставка изображения"), QSize(343, 332),
                  TitleButtons::Close),
      m_sources(new RadioGroup(this)),
      m_picker(QStringLiteral("OpenPictureDialog1"), QStringLiteral("Открыть изображение"),
               QStringLiteral("Изображения (*.jpg;*.gif;*.bmp;*.wbmp)|*.jpg;*.wbmp;*.gif;*.bmp"))
{
    FormBuilder form(this);
    form.label(QStringLiteral("Название:"), {16, 120});
    form.label(QStringLiteral("Ширина:"), {16, 160});
    form.label(QStringLiteral("Высота:"), {80, 160});
    form.label(QStringLiteral("Цвет фона:"), {16, 200});
    form.label(QStringLiteral("Альтернативный текст:"), {16, 248});
    form.separator({8, 240}, 321);
    form.separator({9, 288}, 321);

    RadioButton1 = form.radio("RadioButton1", QStringLiteral("Из файла:"), {8, 4, 81, 17});
    Edit1 = form.edit("Edit1", {8, 24, 241, 18});
    RadioButton2 = form.radio("RadioButton2", QStringLiteral("Из места (ссылка):"), {8, 52, 129, 17});
    Edit2 = form.edit("Edit2", {8, 72, 321, 18});
    RadioButton3 = form.radio("RadioButton3", QStringLiteral("Свое изображение:"), {8, 100, 129, 17});
    Edit4 = form.edit("Edit4", {8, 136, 321, 18});
    EditWidth = form.add<SpinEdit>("EditWidth", {8, 176, 57, 20});
    EditHeight = form.add<SpinEdit>("EditHeight", {72, 176, 57, 20});
    form.closingButtons(this, {256, 296}, [this] { reset(); });
    BitBtn11 = form.button("BitBtn11", QStringLiteral("Выбрать..."), {255, 23, 75, 25});
    Edit3 = form.edit("Edit3", {8, 264, 321, 18});
    EditColor = form.add<ColorList>("EditColor", {8, 216, 120, 20});

    // Each callback captures its own button, so enableSource learns which source was picked
    // without asking the group.
    for (QRadioButton *source : {RadioButton1, RadioButton2, RadioButton3})
        m_sources->add(source, [this, source] { enableSource(source); });
    connect(BitBtn11, &QPushButton::clicked, this, &TPicture::BitBtn11Click);
    reset();
}

void TPicture::reset()
{
    Edit1->clear();
    // Only the address edit starts with text. Sizes start at 32, and the file source is selected
    // last, after the values are set.
    Edit2->setText(QStringLiteral("http://"));
    Edit4->clear();
    EditColor->setColor(0x000000);
    EditWidth->setValue(32);
    EditHeight->setValue(32);
    Edit3->clear();
    m_sources->select(RadioButton1);
}

void TPicture::enableSource(QRadioButton *source)
{
    const bool file = source == RadioButton1;
    const bool own = source == RadioButton3;
    Edit1->setEnabled(file);
    BitBtn11->setEnabled(file);
    Edit2->setEnabled(source == RadioButton2);
    // Name, sizes and colour belong only to the own image; the file and address sources leave them
    // disabled.
    for (QWidget *control : std::initializer_list<QWidget *>{Edit4, EditWidth, EditHeight, EditColor})
        control->setEnabled(own);
}

QString TPicture::markup() const
{
    using Source = PictureFields::Source;
    const QRadioButton *checked = m_sources->checked();
    // Only the address and own-image buttons are tested, so the file button and no checked button
    // both give Source::File.
    const Source source = checked == RadioButton2 ? Source::Address
                        : checked == RadioButton3 ? Source::OwnImage
                                                  : Source::File;
    // Every field is passed, whatever the source.
    return PictureMarkup::build({.source = source,
                                 .file = Edit1->text(),
                                 .address = Edit2->text(),
                                 .name = Edit4->text(),
                                 .width = EditWidth->text(),
                                 .height = EditHeight->text(),
                                 .color = EditColor->text(),
                                 .alt = Edit3->text()});
}

void TPicture::BitBtn11Click()
{
    m_picker.pickInto(Edit1);
}
