#include "markup/InsertCommands.h"

#include "editor/Edit.h"
#include "markup/Insertion.h"
#include "markup/TButtonV.h"
#include "markup/TComBox.h"
#include "markup/TEvents.h"
#include "markup/TField.h"
#include "markup/TGipers.h"
#include "markup/TLine.h"
#include "markup/TPicture.h"
#include "markup/TSim.h"
#include "markup/TTable.h"
#include "markup/TTimer.h"
#include "markup/core/DateTimeMarkup.h"
#include "markup/widgets/ColorList.h"

#include <QScopeGuard>

namespace {

// The ready-made tags: the command, the text before the caret and the closing
// tag after it (none: the caret goes after the text).
struct TagRow {
    const char *command;
    const char *opening;
    const char *closing;
};

constexpr TagRow kTags[] = {
    {"N40", "<card id=\"NewCard\" title=\"NewCard\">\r\n\r\n</card>", ""},
    {"N43", "<b>", "</b>"},
    {"N44", "<em>", "</em>"},
    {"N45", "<u>", "</u>"},
    {"N96", "<strike>", "</strike>"},
    {"N47", "<big>", "</big>"},
    {"N48", "<small>", "</small>"},
    {"N51", "<p align=\"left\">", "</p>"},
    {"N52", "<p align=\"center\">", "</p>"},
    {"N53", "<p align=\"right\">", "</p>"},
    {"N55", "<p>", "</p>"},
    {"N56", "<br/>", ""},
    {"N57", "&nbsp;", ""},
};

} // namespace

InsertCommands::InsertCommands(const Workbench &workbench) : QObject(workbench.window), m_wb(workbench)
{
    for (const TagRow &row : kTags) {
        workbench.bindCall(row.command, this, [this, row] {
            insertTag(QString::fromUtf8(row.opening), QString::fromUtf8(row.closing));
        });
    }
    workbench.bind("N60", this, &InsertCommands::insertDateTime);
    workbench.bind("N62", this, &InsertCommands::insertEvent);
    workbench.bind("N59", this, &InsertCommands::insertLine);
    workbench.bind("N64", this, &InsertCommands::insertLink);
    workbench.bind("N65", this, &InsertCommands::insertField);
    workbench.bind("N66", this, &InsertCommands::insertButton);
    workbench.bind("N67", this, &InsertCommands::insertImage);
    workbench.bind("N68", this, &InsertCommands::insertTimer);
    workbench.bind("N97", this, &InsertCommands::insertTable);
    workbench.bind("N70", this, &InsertCommands::insertSelect);
    workbench.bind("N69", this, &InsertCommands::showSymbols);
}

void InsertCommands::insertDateTime()
{
    insert(DateTimeMarkup::build(m_clock(), QLocale::system()));
}

void InsertCommands::insertEvent()
{
    // Prepares the next opening after this one closes.
    TEvents &dialog = *m_wb.forms->events;
    insertFrom(dialog);
    dialog.reset();
}

void InsertCommands::insertLine()
{
    TLine &dialog = *m_wb.forms->line;
    dialog.resetPlacement();
    insertFrom(dialog);
    dialog.resetColor();
}

void InsertCommands::insertLink()
{
    TGipers &dialog = *m_wb.forms->gipers;
    dialog.resetFields();
    insertFrom(dialog);
    dialog.resetKind();
}

void InsertCommands::insertField()
{
    TField &dialog = *m_wb.forms->field;
    dialog.reset();
    insertFrom(dialog);
}

void InsertCommands::insertButton()
{
    TButtonV &dialog = *m_wb.forms->buttonV;
    dialog.reset();
    insertFrom(dialog);
}

void InsertCommands::insertImage()
{
    TPicture &dialog = *m_wb.forms->picture;
    dialog.colorBox()->setEnabled(false);
    insertFrom(dialog);
    dialog.reset();
}

void InsertCommands::insertTimer()
{
    TTimer &dialog = *m_wb.forms->timer;
    dialog.reset();
    insertFrom(dialog);
}

void InsertCommands::insertTable()
{
    TTable &dialog = *m_wb.forms->table;
    dialog.reset();
    insertFrom(dialog);
}

void InsertCommands::insertSelect()
{
    // Prepares the next opening after this one closes.
    TComBox &dialog = *m_wb.forms->comBox;
    insertFrom(dialog);
    dialog.reset();
}

void InsertCommands::showSymbols()
{
    // The palette writes on every click while it is open.
    TSim *palette = m_wb.forms->sim;
    const QMetaObject::Connection writing = connect(palette, &TSim::symbolChosen, this, &InsertCommands::insert);
    const auto stopWriting = qScopeGuard([&writing] { disconnect(writing); });
    palette->exec();
}

template<typename Dialog>
void InsertCommands::insertFrom(Dialog &dialog)
{
    if (dialog.exec() == QDialog::Accepted)
        insert(dialog.markup());
}

void InsertCommands::insert(const QString &snippet)
{
    InsertAtCaret(*m_wb.editor, snippet);
}

// The selection start is taken now rather than from a periodic caret sample,
// which could lag behind the caret.
void InsertCommands::insertTag(const QString &opening, const QString &closing)
{
    if (closing.isEmpty()) {
        insert(opening);
        return;
    }
    // The caret is placed from where the insertion ended, which is right
    // whatever the selection was: a column block drawn either way, or a caret
    // past the end of its line that the insertion filled up to.
    Edit &edit = *m_wb.editor;
    InsertAtCaret(edit, opening + closing);
    PlaceCaret(edit, edit.caretIndex() - int(closing.size()), 0);
}
