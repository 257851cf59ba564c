#include "app/OptionCommands.h"

#include "platform/DesktopAssociation.h"
#include "platform/Messages.h"
#include "window/CommandIds.h"

#include <QCoreApplication>
#include <QWidget>

OptionCommands::OptionCommands(QWidget *mainWindow, CommandActions &actions)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_actions(actions)
{
    actions.bind(CommandId::Association, this, &OptionCommands::toggleAssociation);
}

void OptionCommands::toggleAssociation()
{
    // The checkable item has already flipped its check mark; it keeps the new
    // state even when the association cannot be written.
    if (!m_actions.action(CommandId::Association)->isChecked()) {
        DesktopAssociation::disable();
        return;
    }
    if (const auto failed = DesktopAssociation::enable(QCoreApplication::applicationFilePath()))
        Messages::error(m_mainWindow, QStringLiteral("Failed to set data for '%1'").arg(*failed));
}
