/*
 * The image dialog offers three sources, grouped by radio buttons so that only the chosen source's
 * controls are enabled. The sources are a file with a picker, an address, or an own placeholder
 * with name, size and colour. reset restores every field and selects the file source. markup maps
 * the checked radio to a PictureFields source and copies every control's text into
 * PictureMarkup::build. build reads only that source's fields and the alternative text.
 */
#include "markup/dialogs/ImageDialog.h"

#include "markup/core/PictureMarkup.h"
#include "widgets/ColorList.h"
#include "widgets/FormBuilder.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// The picker filter uses description|patterns pairs; here the description already carries its own
// pattern list in parentheses.
ImageDialog::ImageDialog(QWidget *parent)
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

    m_fromFile = form.radio("RadioButton1", QStringLiteral("Из файла:"), {8, 4, 81, 17});
    m_file = form.edit("Edit1", {8, 24, 241, 18});
    m_fromAddress = form.radio("RadioButton2", QStringLiteral("Из места (ссылка):"), {8, 52, 129, 17});
    m_address = form.edit("Edit2", {8, 72, 321, 18});
    m_ownImage = form.radio("RadioButton3", QStringLiteral("Свое изображение:"), {8, 100, 129, 17});
    m_ownName = form.edit("Edit4", {8, 136, 321, 18});
    // The sizes reach the markup as the spin boxes' displayed text, not their numeric values.
    m_width = form.add<SpinEdit>("EditWidth", {8, 176, 57, 20});
    m_height = form.add<SpinEdit>("EditHeight", {72, 176, 57, 20});
    // The closing buttons' callback is reset, the same step the constructor runs last.
    form.closingButtons(this, {256, 296}, [this] { reset(); });
    m_choose = form.button("BitBtn11", QStringLiteral("Выбрать..."), {255, 23, 75, 25});
    m_alt = form.edit("Edit3", {8, 264, 321, 18});
    m_colour = form.add<ColorList>("EditColor", {8, 216, 120, 20});

    // Each lambda captures its own radio by value, so enableSource learns which source was picked.
    for (QRadioButton *source : {m_fromFile, m_fromAddress, m_ownImage})
        m_sources->add(source, [this, source] { enableSource(source); });
    connect(m_choose, &QPushButton::clicked, this, &ImageDialog::chooseImage);
    reset();
}

void ImageDialog::reset()
{
    m_file->clear();
    m_address->setText(QStringLiteral("http://"));
    m_ownName->clear();
    // 0x000000 is black. The colour box's text is what markup writes as the background colour.
    m_colour->setColor(0x000000);
    // Own images start at 32 by 32.
    m_width->setValue(32);
    m_height->setValue(32);
    m_alt->clear();
    m_sources->select(m_fromFile);
}

void ImageDialog::enableSource(QRadioButton *source)
{
    // Each group of inputs is enabled only when its source is the one given. The choose button
    // goes with the file edit.
    const bool file = source == m_fromFile;
    const bool own = source == m_ownImage;
    m_file->setEnabled(file);
    m_choose->setEnabled(file);
    m_address->setEnabled(source == m_fromAddress);
    // The element type is spelled out because the four pointers have different static types, so a
    // bare braced list could not deduce one.
    for (QWidget *control : std::initializer_list<QWidget *>{m_ownName, m_width, m_height, m_colour})
        control->setEnabled(own);
}

QString ImageDialog::markup() const
{
    using Source = PictureFields::Source;
    const QRadioButton *checked = m_sources->checked();
    // No checked radio and the file radio both give Source::File.
    const Source source = checked == m_fromAddress ? Source::Address
                        : checked == m_ownImage ? Source::OwnImage
                                                  : Source::File;
    // The designated initializers follow PictureFields' member order, as the language requires.
    // All texts are passed even though only some are read.
    return PictureMarkup::build({.source = source,
                                 .file = m_file->text(),
                                 .address = m_address->text(),
                                 .name = m_ownName->text(),
                                 .width = m_width->text(),
                                 .height = m_height->text(),
                                 .color = m_colour->text(),
                                 .alt = m_alt->text()});
}

void ImageDialog::chooseImage()
{
    m_picker.pickInto(m_file);
}
