/*
 * Builds the two-page table wizard. Two panels occupy the same place on the dialog, and showPage
 * makes one of them visible, swaps Далее for Готово and enables Назад on the second page. Inputs
 * keep their values while the pages are switched, and markup() reads both pages at once into
 * TableMarkup::build. reset() returns to the first page with the opening values and runs once at
 * the end of the constructor.
 */
#include "markup/TTable.h"

#include "markup/core/TableMarkup.h"
#include "markup/widgets/AlignmentBoxes.h"
#include "markup/widgets/ColorList.h"
#include "markup/widgets/FormBuilder.h"
#include "markup/widgets/SpinEdit.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Adds a spin edit to the page and limits it to the range 0 to maximum: 10 for the counts and
// frame sizes, 200 for the table width and height.
SpinEdit *spinBox(FormBuilder &page, QAnyStringView name, const QRect &place, int maximum)
{
    auto *box = page.add<SpinEdit>(name, place);
    box->setRange(0, maximum);
    return box;
}

} // namespace

TTable::TTable(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TTable"), QStringLiteral("Вставка таблицы"), QSize(280, 253),
                  TitleButtons::Close)
{
    FormBuilder form(this);
    // Both panels share the rectangle 0,0,281,209, so only the visibility set by showPage decides
    // which page the user sees.
    Panel1 = form.add<QWidget>("Panel1", {0, 0, 281, 209});
    Panel2 = form.add<QWidget>("Panel2", {0, 0, 281, 209});

    FormBuilder page1(Panel1);
    page1.label(QStringLiteral("Название таблицы:"), {16, 4});
    page1.label(QStringLiteral("Кол-во столбцов:"), {16, 44});
    page1.label(QStringLiteral("Кол-во строк:"), {16, 84});
    page1.label(QStringLiteral("Ширина таблицы:"), {16, 124});
    page1.label(QStringLiteral("Высота таблицы:"), {16, 164});
    EditKolStol = spinBox(page1, "EditKolStol", {8, 60, 137, 20}, 10);
    EditKolStrok = spinBox(page1, "EditKolStrok", {8, 100, 137, 20}, 10);
    Widtht = spinBox(page1, "Widtht", {8, 140, 137, 20}, 200);
    tableHeight = spinBox(page1, "height", {8, 180, 137, 20}, 200);
    EditName = page1.edit("EditName", {8, 20, 137, 18});
    m_alignment = new AlignmentBoxes(page1, 152, {"left", "center", "right"}, this);

    FormBuilder page2(Panel2);
    page2.label(QStringLiteral("Цвет рамки:"), {16, 4});
    page2.label(QStringLiteral("Цвет фона:"), {16, 44});
    page2.label(QStringLiteral("Толщина рамки:"), {16, 84});
    page2.label(QStringLiteral("Расстояние между рамками:"), {16, 124});
    page2.label(QStringLiteral("Расстояние между текстом и рамкой:"), {16, 164});
    border = spinBox(page2, "border", {8, 100, 113, 20}, 10);
    cellspasing = spinBox(page2, "cellspasing", {8, 140, 161, 20}, 10);
    cellpadding = spinBox(page2, "cellpadding", {8, 180, 217, 20}, 10);
    colorrmki = page2.add<ColorList>("colorrmki", {8, 20, 113, 20});
    colorfona = page2.add<ColorList>("colorfona", {8, 60, 113, 20});

    btnback = form.button("btnback", QStringLiteral("Назад"), {7, 217, 75, 25});
    // Далее and Готово have the same geometry; showPage keeps exactly one of them visible.
    btnnext = form.button("btnnext", QStringLiteral("Далее"), {111, 217, 75, 25});
    btnSTART = form.button("btnSTART", QStringLiteral("Готово"), {111, 217, 75, 25});
    bsSkinButton1 = form.button("bsSkinButton1", QStringLiteral("Отмена"), {191, 217, 75, 25});

    connect(btnnext, &QPushButton::clicked, this, &TTable::btnnextClick);
    connect(btnback, &QPushButton::clicked, this, &TTable::btnbackClick);
    // The rows are built from the counts when the table is finished, so they can never lag behind them.
    connect(btnSTART, &QPushButton::clicked, this, &QDialog::accept);
    connect(bsSkinButton1, &QPushButton::clicked, this, &QDialog::reject);
    reset();
}

void TTable::reset()
{
    // Going back to page 1 on every reset means a reopened wizard never starts on the frame page.
    m_alignment->select(Alignment::Left);
    showPage(1);
    EditName->clear();
    EditKolStol->setValue(0);
    EditKolStrok->setValue(0);
    Widtht->setValue(50);
    tableHeight->setValue(50);
    colorrmki->setColor(0x000000);
    colorfona->setColor(0xFFFFFF);
    border->setValue(1);
    cellspasing->setValue(0);
    cellpadding->setValue(0);
}

void TTable::showPage(int page)
{
    // page is expected to be 1 or 2; any other value hides both panels and both finishing buttons,
    // and disables Назад.
    Panel1->setVisible(page == 1);
    Panel2->setVisible(page == 2);
    btnnext->setVisible(page == 1);
    btnSTART->setVisible(page == 2);
    btnback->setEnabled(page == 2);
}

void TTable::btnnextClick()
{
    showPage(2);
}

void TTable::btnbackClick()
{
    showPage(1);
}

QString TTable::markup() const
{
    // The column and row counts are passed as numbers, while every other value goes in as its
    // displayed text.
    return TableMarkup::build({.align = m_alignment->alignment(),
                               .width = Widtht->text(),
                               .height = tableHeight->text(),
                               .border = border->text(),
                               .borderColor = colorrmki->text(),
                               .background = colorfona->text(),
                               .spacing = cellspasing->text(),
                               .padding = cellpadding->text(),
                               .caption = EditName->text(),
                               .columns = EditKolStol->value(),
                               .rows = EditKolStrok->value()});
}
