#include "markup/InsertCommands.h"

#include "editor/Edit.h"
#include "markup/Insertion.h"
#include "markup/core/DateTimeMarkup.h"
#include "markup/dialogs/EventDialog.h"
#include "markup/dialogs/HyperlinkDialog.h"
#include "markup/dialogs/ImageDialog.h"
#include "markup/dialogs/InputFieldDialog.h"
#include "markup/dialogs/LineDialog.h"
#include "markup/dialogs/SelectDialog.h"
#include "markup/dialogs/SoftKeyDialog.h"
#include "markup/dialogs/SymbolsDialog.h"
#include "markup/dialogs/TableDialog.h"
#include "markup/dialogs/TimerDialog.h"
#include "widgets/ColorList.h"
#include "window/CommandIds.h"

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
    {CommandId::NewCard, "<card id=\"NewCard\" title=\"NewCard\">\r\n\r\n</card>", ""},
    {CommandId::Bold, "<b>", "</b>"},
    {CommandId::Italic, "<em>", "</em>"},
    {CommandId::Underline, "<u>", "</u>"},
    {CommandId::StrikeThrough, "<strike>", "</strike>"},
    {CommandId::Big, "<big>", "</big>"},
    {CommandId::Small, "<small>", "</small>"},
    {CommandId::AlignLeft, "<p align=\"left\">", "</p>"},
    {CommandId::AlignCenter, "<p align=\"center\">", "</p>"},
    {CommandId::AlignRight, "<p align=\"right\">", "</p>"},
    {CommandId::Paragraph, "<p>", "</p>"},
    {CommandId::LineBreak, "<br/>", ""},
    {CommandId::Indent, "&nbsp;", ""},
};

} // namespace

InsertCommands::InsertCommands(QObject *parent, Edit &editor, CommandActions &actions, const MarkupDialogs &dialogs)
    : QObject(parent), m_editor(&editor), m_dialogs(dialogs)
{
    for (const TagRow &row : kTags) {
        actions.bindCall(row.command, this, [this, row] {
            insertTag(QString::fromUtf8(row.opening), QString::fromUtf8(row.closing));
        });
    }
    actions.bind(CommandId::DateTime, this, &InsertCommands::insertDateTime);
    actions.bind(CommandId::Event, this, &InsertCommands::insertEvent);
    actions.bind(CommandId::HorizontalLine, this, &InsertCommands::insertLine);
    actions.bind(CommandId::Link, this, &InsertCommands::insertLink);
    actions.bind(CommandId::InputField, this, &InsertCommands::insertField);
    actions.bind(CommandId::SoftKey, this, &InsertCommands::insertButton);
    actions.bind(CommandId::Image, this, &InsertCommands::insertImage);
    actions.bind(CommandId::Timer, this, &InsertCommands::insertTimer);
    actions.bind(CommandId::Table, this, &InsertCommands::insertTable);
    actions.bind(CommandId::SelectList, this, &InsertCommands::insertSelect);
    actions.bind(CommandId::Symbols, this, &InsertCommands::showSymbols);
}

void InsertCommands::insertDateTime()
{
    insert(DateTimeMarkup::build(m_clock(), QLocale::system()));
}

void InsertCommands::insertEvent()
{
    // Prepares the next opening after this one closes.
    EventDialog &dialog = *m_dialogs.event;
    insertFrom(dialog);
    dialog.reset();
}

void InsertCommands::insertLine()
{
    LineDialog &dialog = *m_dialogs.line;
    dialog.resetPlacement();
    insertFrom(dialog);
    dialog.resetColor();
}

void InsertCommands::insertLink()
{
    HyperlinkDialog &dialog = *m_dialogs.link;
    dialog.resetFields();
    insertFrom(dialog);
    dialog.resetKind();
}

void InsertCommands::insertField()
{
    InputFieldDialog &dialog = *m_dialogs.field;
    dialog.reset();
    insertFrom(dialog);
}

void InsertCommands::insertButton()
{
    SoftKeyDialog &dialog = *m_dialogs.softKey;
    dialog.reset();
    insertFrom(dialog);
}

void InsertCommands::insertImage()
{
    ImageDialog &dialog = *m_dialogs.image;
    dialog.colorBox()->setEnabled(false);
    insertFrom(dialog);
    dialog.reset();
}

void InsertCommands::insertTimer()
{
    TimerDialog &dialog = *m_dialogs.timer;
    dialog.reset();
    insertFrom(dialog);
}

void InsertCommands::insertTable()
{
    TableDialog &dialog = *m_dialogs.table;
    dialog.reset();
    insertFrom(dialog);
}

void InsertCommands::insertSelect()
{
    // Prepares the next opening after this one closes.
    SelectDialog &dialog = *m_dialogs.select;
    insertFrom(dialog);
    dialog.reset();
}

void InsertCommands::showSymbols()
{
    // The palette writes on every click while it is open.
    SymbolsDialog *palette = m_dialogs.symbols;
    const QMetaObject::Connection writing = connect(palette, &SymbolsDialog::symbolChosen, this, &InsertCommands::insert);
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
    InsertAtCaret(*m_editor, snippet);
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
    Edit &edit = *m_editor;
    InsertAtCaret(edit, opening + closing);
    PlaceCaret(edit, edit.caretIndex() - int(closing.size()), 0);
}
