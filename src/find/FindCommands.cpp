#include "find/FindCommands.h"

#include "editor/Edit.h"
#include "find/core/LineJump.h"
#include "platform/Messages.h"
#include "window/CommandIds.h"

#include <QAction>
#include <QInputDialog>
#include <QLineEdit>

namespace {

constexpr int maxLineEntryLength = 255;

} // namespace

FindCommands::FindCommands(QWidget *mainWindow, Edit &editor, CommandActions &actions)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_editor(&editor)
{
    actions.bind(CommandId::Find, this, &FindCommands::find);
    actions.bind(CommandId::Replace, this, &FindCommands::replace);
    actions.bind(CommandId::GoToLine, this, &FindCommands::goToLine);
    // No menu item carries it, so the window holds the key.
    auto *again = new QAction(this);
    again->setObjectName(QStringLiteral("findAgain"));
    again->setShortcut(QKeySequence::FindNext);
    again->setShortcutContext(Qt::WindowShortcut);
    mainWindow->addAction(again);
    connect(again, &QAction::triggered, this, &FindCommands::findAgain);
}

void FindCommands::findAgain()
{
    SearchDialog *dialog = m_last ? m_last : m_find;
    if (!dialog || dialog->searchText().isEmpty()) {
        find();
        return;
    }
    findNext(dialog);
}

void FindCommands::find()
{
    if (!m_find)
        m_find = makeDialog(SearchDialog::Kind::Find);
    m_find->present();
}

void FindCommands::replace()
{
    if (!m_replace) {
        m_replace = makeDialog(SearchDialog::Kind::Replace);
        connect(m_replace, &SearchDialog::replaceRequested, this, &FindCommands::replaceOne);
        connect(m_replace, &SearchDialog::replaceAllRequested, this, &FindCommands::replaceEverything);
    }
    m_replace->present();
}

SearchDialog *FindCommands::makeDialog(SearchDialog::Kind kind)
{
    auto *dialog = new SearchDialog(kind, m_mainWindow);
    connect(dialog, &SearchDialog::findNextRequested, this, [this, dialog] { findNext(dialog); });
    return dialog;
}

EditSearch::Query FindCommands::query(const SearchDialog *dialog)
{
    return {dialog->searchText(), dialog->options(), dialog->upward()};
}

void FindCommands::findNext(SearchDialog *dialog)
{
    m_last = dialog;
    if (!EditSearch::findNext(*m_editor, query(dialog)))
        Messages::notice(dialog, QStringLiteral("Текст \"") + dialog->searchText() + QStringLiteral("\" не найден!"));
}

// Replacing reports nothing, whether or not anything is found.
void FindCommands::replaceOne()
{
    EditSearch::replaceAndFindNext(*m_editor, query(m_replace), m_replace->replacement());
}

void FindCommands::replaceEverything()
{
    EditSearch::replaceAll(*m_editor, query(m_replace), m_replace->replacement());
}

void FindCommands::goToLine()
{
    Edit &edit = *m_editor;
    QInputDialog dialog(m_mainWindow);
    dialog.setObjectName(QStringLiteral("bsSkinInputDialog1"));
    dialog.setWindowTitle(QStringLiteral("Перейти на строку"));
    dialog.setLabelText(QStringLiteral("Номер строки:"));
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Отмена"));
    dialog.setTextValue(QString::number(edit.caretLine()));
    if (auto *field = dialog.findChild<QLineEdit *>())
        field->setMaxLength(maxLineEntryLength);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (const auto number = LineJump::readLineNumber(dialog.textValue()))
        edit.moveCaretToLine(LineJump::targetLine(*number, edit.lines()));
}
