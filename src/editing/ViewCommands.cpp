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
    // The dialog lists real families: start from the one the editor's font resolved to.
    QFont current = m_wb.editor->font();
    current.setFamily(QFontInfo(current).family());
    QFontDialog dialog(current, m_wb.window);
    dialog.setObjectName(QStringLiteral("FontDialog1"));
    dialog.setWindowTitle(QStringLiteral("Шрифт"));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() == QDialog::Accepted)
        m_wb.editor->setEditorFont(dialog.selectedFont());
}
