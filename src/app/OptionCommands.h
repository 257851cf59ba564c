#pragma once

#include "window/Workbench.h"

#include <QObject>

// The association option: the check mark of "Ассоциировать с *.wml" and
// whether the desktop opens WML pages with this program.
class OptionCommands : public QObject
{
    Q_OBJECT

public:
    explicit OptionCommands(const Workbench &workbench);

    // Flips the check mark and at once makes the desktop association follow it.
    void toggleAssociation();

private:
    Workbench m_wb;
};
