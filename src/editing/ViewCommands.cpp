#include "editing/ViewCommands.h"

#include "editor/Edit.h"
#include "window/CommandIds.h"

#include <QFontDialog>
#include <QFontInfo>
#include <QStatusBar>
#include <QToolBar>

namespace {

// Each bar flips from its own state; the window's layout gives the freed room
// to the editor, keeps the general toolbar above the WML toolbar and leaves no gap.
void flipVisibility(QWidget *bar)
{
    bar->setVisible(bar->isHidden());
}

} // namespace

ViewCommands::ViewCommands(const Workbench &workbench) : QObject(workbench.window), m_wb(workbench)
{
    workbench.bind(CommandId::ShowToolbar, this, &ViewCommands::toggleGeneralToolbar);
    workbench.bind(CommandId::ShowWmlToolbar, this, &ViewCommands::toggleWmlToolbar);
    workbench.bind(CommandId::ShowStatusBar, this, &ViewCommands::toggleStatusBar);
    workbench.bind(CommandId::Font, this, &ViewCommands::chooseFont);
    // The window's own menu of bars would hide them behind the check marks' backs.
    for (QToolBar *bar : {workbench.generalToolbar, workbench.wmlToolbar})
        bar->setContextMenuPolicy(Qt::PreventContextMenu);
}

void ViewCommands::toggleGeneralToolbar()
{
    flipVisibility(m_wb.generalToolbar);
}

void ViewCommands::toggleWmlToolbar()
{
    flipVisibility(m_wb.wmlToolbar);
}

void ViewCommands::toggleStatusBar()
{
    flipVisibility(m_wb.statusBar);
}

void ViewCommands::chooseFont()
{
    // The dialog lists real families and their styles by name: start from the
    // family and style the editor's font resolved to, or it picks another
    // style (the first listed, "Bold Italic" for some families).
    QFont current = m_wb.editor->textFont();
    const QFontInfo resolved(current);
    current.setFamily(resolved.family());
    current.setStyleName(resolved.styleName());
    QFontDialog dialog(current, m_wb.window);
    dialog.setObjectName(QStringLiteral("FontDialog1"));
    dialog.setWindowTitle(QStringLiteral("Шрифт"));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // What the dialog shows before the user touches it (its sizes are whole points).
    const QFont offered = dialog.currentFont();
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QFont chosen = dialog.selectedFont();
    // OK without a change keeps the editor's font exactly, fractional size included.
    if (chosen.family() == offered.family() && chosen.styleName() == offered.styleName() &&
        chosen.pointSizeF() == offered.pointSizeF() && chosen.underline() == offered.underline() &&
        chosen.strikeOut() == offered.strikeOut())
        return;
    m_wb.editor->setEditorFont(chosen);
}
