/*
 * Builds the two-page table wizard at fixed geometry and turns its fields into table markup. The
 * constructor stacks the size page and the style page on the same rectangle, puts "Далее" and
 * "Готово" in the same spot, then calls reset(), which sets the defaults and shows page 1 through
 * showPage(). showPage() is the one place that decides which page, and which of those two buttons,
 * is visible. markup() reads every field at the moment it is called and passes them to
 * TableMarkup::build, so it reflects whatever the user left before accepting.
 */
#include "markup/dialogs/TableDialog.h"

#include "markup/core/TableMarkup.h"
#include "widgets/AlignmentBoxes.h"
#include "widgets/ColorList.h"
#include "widgets/FormBuilder.h"
#include "widgets/SpinEdit.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Every counter's range starts at 0; only the upper bound differs. It is 10 for the counts, the
// border and the spacings, and 200 for the width and height.
SpinEdit *spinBox(FormBuilder &page, QAnyStringView name, const QRect &place, int maximum)
{
    auto *box = page.add<SpinEdit>(name, place);
    box->setRange(0, maximum);
    return box;
}

} // namespace

TableDialog::TableDialog(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TTable"), QStringLiteral("Вставка таблицы"), QSize(280, 253),
                  TitleButtons::Close)
{
    FormBuilder form(this);
    // Both pages cover the rectangle 0,0,281,209, so showPage() must keep one of them hidden.
    m_sizePage = form.add<QWidget>("Panel1", {0, 0, 281, 209});
    m_stylePage = form.add<QWidget>("Panel2", {0, 0, 281, 209});

    FormBuilder page1(m_sizePage);
    page1.label(QStringLiteral("Название таблицы:"), {16, 4});
    page1.label(QStringLiteral("Кол-во столбцов:"), {16, 44});
    page1.label(QStringLiteral("Кол-во строк:"), {16, 84});
    page1.label(QStringLiteral("Ширина таблицы:"), {16, 124});
    page1.label(QStringLiteral("Высота таблицы:"), {16, 164});
    m_columns = spinBox(page1, "EditKolStol", {8, 60, 137, 20}, 10);
    m_rows = spinBox(page1, "EditKolStrok", {8, 100, 137, 20}, 10);
    m_width = spinBox(page1, "Widtht", {8, 140, 137, 20}, 200);
    m_height = spinBox(page1, "height", {8, 180, 137, 20}, 200);
    m_name = page1.edit("EditName", {8, 20, 137, 18});
    m_alignment = new AlignmentBoxes(page1, 152, {"left", "center", "right"}, this);

    FormBuilder page2(m_stylePage);
    page2.label(QStringLiteral("Цвет рамки:"), {16, 4});
    page2.label(QStringLiteral("Цвет фона:"), {16, 44});
    page2.label(QStringLiteral("Толщина рамки:"), {16, 84});
    page2.label(QStringLiteral("Расстояние между рамками:"), {16, 124});
    page2.label(QStringLiteral("Расстояние между текстом и рамкой:"), {16, 164});
    m_border = spinBox(page2, "border", {8, 100, 113, 20}, 10);
    m_cellSpacing = spinBox(page2, "cellspasing", {8, 140, 161, 20}, 10);
    m_cellPadding = spinBox(page2, "cellpadding", {8, 180, 217, 20}, 10);
    m_frameColour = page2.add<ColorList>("colorrmki", {8, 20, 113, 20});
    m_backgroundColour = page2.add<ColorList>("colorfona", {8, 60, 113, 20});

    m_back = form.button("btnback", QStringLiteral("Назад"), {7, 217, 75, 25});
    m_next = form.button("btnnext", QStringLiteral("Далее"), {111, 217, 75, 25});
    // Same geometry as m_next. showPage() shows exactly one of the two, so they never overlap on
    // screen.
    m_finish = form.button("btnSTART", QStringLiteral("Готово"), {111, 217, 75, 25});
    m_cancel = form.button("bsSkinButton1", QStringLiteral("Отмена"), {191, 217, 75, 25});

    connect(m_next, &QPushButton::clicked, this, &TableDialog::showNextPage);
    connect(m_back, &QPushButton::clicked, this, &TableDialog::showPreviousPage);
    // The rows are built from the counts when the table is finished, so they can never lag behind them.
    connect(m_finish, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // This runs last because reset() touches every control created above.
    reset();
}

void TableDialog::reset()
{
    m_alignment->select(Alignment::Left);
    // Each reopening lands on page 1, where "Назад" is disabled.
    showPage(1);
    m_name->clear();
    m_columns->setValue(0);
    m_rows->setValue(0);
    m_width->setValue(50);
    m_height->setValue(50);
    // The frame starts black and the background white, given as 0xRRGGBB values.
    m_frameColour->setColor(0x000000);
    m_backgroundColour->setColor(0xFFFFFF);
    m_border->setValue(1);
    m_cellSpacing->setValue(0);
    m_cellPadding->setValue(0);
}

void TableDialog::showPage(int page)
{
    // Any page number other than 1 or 2 hides both pages.
    m_sizePage->setVisible(page == 1);
    m_stylePage->setVisible(page == 2);
    m_next->setVisible(page == 1);
    m_finish->setVisible(page == 2);
    m_back->setEnabled(page == 2);
}

void TableDialog::showNextPage()
{
    showPage(2);
}

void TableDialog::showPreviousPage()
{
    showPage(1);
}

QString TableDialog::markup() const
{
    // Only the column and row counts go through value() as ints. Every other field passes its
    // displayed text unchanged.
    return TableMarkup::build({.align = m_alignment->alignment(),
                               .width = m_width->text(),
                               .height = m_height->text(),
                               .border = m_border->text(),
                               .borderColor = m_frameColour->text(),
                               .background = m_backgroundColour->text(),
                               .spacing = m_cellSpacing->text(),
                               .padding = m_cellPadding->text(),
                               .caption = m_name->text(),
                               .columns = m_columns->value(),
                               .rows = m_rows->value()});
}
