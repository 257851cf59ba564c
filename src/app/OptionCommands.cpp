#include "app/OptionCommands.h"

#include "platform/DesktopAssociation.h"
#include "platform/Messages.h"
#include "window/CommandIds.h"

#include <QCoreApplication>

OptionCommands::OptionCommands(const Workbench &workbench) : QObject(workbench.window), m_wb(workbench)
{
    workbench.bind(CommandId::Association, this, &OptionCommands::toggleAssociation);
}

void OptionCommands::toggleAssociation()
{
    // The checkable item has already flipped its check mark; it keeps the new
    // state even when the association cannot be written.
    if (!m_wb.action(CommandId::Association)->isChecked()) {
        DesktopAssociation::disable();
        return;
    }
    if (const auto failed = DesktopAssociation::enable(QCoreApplication::applicationFilePath()))
        Messages::error(m_wb.window, QStringLiteral("Failed to set data for '%1'").arg(*failed));
}
