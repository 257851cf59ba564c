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

ViewCommands::ViewCommands(QWidget *mainWindow, Edit &editor, CommandActions &actions, const Bars &bars)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_editor(&editor), m_bars(bars)
{
    actions.bind(CommandId::ShowToolbar, this, &ViewCommands::toggleGeneralToolbar);
    actions.bind(CommandId::ShowWmlToolbar, this, &ViewCommands::toggleWmlToolbar);
    actions.bind(CommandId::ShowStatusBar, this, &ViewCommands::toggleStatusBar);
    actions.bind(CommandId::Font, this, &ViewCommands::chooseFont);
    // The window's own menu of bars would hide them behind the check marks' backs.
    for (QToolBar *bar : {bars.generalToolbar, bars.wmlToolbar})
        bar->setContextMenuPolicy(Qt::PreventContextMenu);
}

void ViewCommands::toggleGeneralToolbar()
{
    flipVisibility(m_bars.generalToolbar);
}

void ViewCommands::toggleWmlToolbar()
{
    flipVisibility(m_bars.wmlToolbar);
}

void ViewCommands::toggleStatusBar()
{
    flipVisibility(m_bars.statusBar);
}

void ViewCommands::chooseFont()
{
    // The dialog lists real families: start from the one the editor's font resolved to.
    QFont current = m_editor->font();
    current.setFamily(QFontInfo(current).family());
    QFontDialog dialog(current, m_mainWindow);
    dialog.setObjectName(QStringLiteral("FontDialog1"));
    dialog.setWindowTitle(QStringLiteral("Шрифт"));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() == QDialog::Accepted)
        m_editor->setEditorFont(dialog.selectedFont());
}
