/*
 * The event dialog builds four rows from a design table, each with a radio button, an edit and a
 * note, and groups the radios so that choosing one enables only its own edit. reset empties the
 * edits and selects the first row. markup finds the checked radio and passes that row's kind and
 * edit text to EventMarkup::build.
 */
#include "markup/dialogs/EventDialog.h"

#include "widgets/FormBuilder.h"
#include "widgets/RadioGroup.h"

#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

using EventKind = EventMarkup::Kind;

namespace {
constexpr int noteGap = 2;
}

EventDialog::EventDialog(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TEvents"), QStringLiteral("Вставка события"), QSize(415, 231),
                  TitleButtons::Close),
      m_kinds(new RadioGroup(this))
{
    setDesignedPosition(QPoint(272, 268));

    // One row's fixed layout: its kind, the object names of its radio and edit, the radio's width,
    // and the note's text and designed left edge.
    struct Design {
        EventKind kind;
        const char *box;
        int boxWidth;
        const char *content;
        const char *note;
        int noteLeft;
    };
    static constexpr std::array<Design, 4> designs{{
        {EventKind::EnterForward, "RadioButton2", 105, "Editonenterforward", "(Срабатывает при вызове карты):", 112},
        {EventKind::EnterBackward, "RadioButton1", 113, "Editonenterbackward",
         "(Срабатывает при выборе элемента \"prev\"):", 120},
        {EventKind::Timer, "RadioButton4", 65, "Editontimer",
         "(Срабатывает по истечении времени у элемента \"timer\"):", 72},
        {EventKind::Pick, "RadioButton3", 57, "Editonpick",
         "(Срабатывает при выборе опции в списке элемента \"select\"):", 64},
    }};
    FormBuilder form(this);
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const Design &design = designs[i];
        // Rows are 48 pixels apart starting at 4, so the fourth row starts at 148 and its edit at
        // 168.
        const int top = 4 + 48 * int(i);
        Row &row = m_rows[i];
        row.kind = design.kind;
        row.box = form.radio(design.box, EventMarkup::typeName(design.kind), {8, top, design.boxWidth, 17});
        row.content = form.edit(design.content, {8, top + 20, 393, 18});
        // The note keeps its designed place unless the caption, in this face, reaches it.
        const int noteLeft = std::max(design.noteLeft, row.box->geometry().right() + 1 + noteGap);
        form.label(QString::fromUtf8(design.note), {noteLeft, top + 1});
        // The lambda keeps a reference to the array element. That element stays at one address for
        // the dialog's life, because m_rows is a fixed member array.
        m_kinds->add(row.box, [this, &row] { enableRow(row); });
    }

    // The callback given to the closing buttons is reset, the same restoring step the constructor
    // runs last.
    form.closingButtons(this, {328, 195}, [this] { reset(); });

    reset();
}

void EventDialog::reset()
{
    for (const Row &row : m_rows)
        row.content->clear();
    // The first row is OnEnterForward in the design table.
    m_kinds->select(m_rows.front().box);
}

void EventDialog::enableRow(const Row &chosen)
{
    // Rows are compared by address, not by kind, so the chosen row must be an element of m_rows
    // itself.
    for (const Row &row : m_rows)
        row.content->setEnabled(&row == &chosen);
}

QString EventDialog::markup() const
{
    for (const Row &row : m_rows)
        if (row.box->isChecked())
            return EventMarkup::build(row.kind, row.content->text());
    // Reached only when no radio is checked.
    return {};
}
