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
    // The dialog lists real families and their styles by name: start from the
    // family and style the editor's font resolved to, or it picks another
    // style (the first listed, "Bold Italic" for some families).
    QFont current = m_editor->textFont();
    const QFontInfo resolved(current);
    current.setFamily(resolved.family());
    current.setStyleName(resolved.styleName());
    QFontDialog dialog(current, m_mainWindow);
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
    m_editor->setEditorFont(chosen);
}
