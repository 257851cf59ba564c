#pragma once

#include "window/CommandActions.h"

class QWidget;

#include <QObject>

// The association option: the check mark of "Ассоциировать с *.wml" and
// whether the desktop opens WML pages with this program.
class OptionCommands : public QObject
{
    Q_OBJECT

public:
    OptionCommands(QWidget *mainWindow, CommandActions &actions);

    // Flips the check mark and at once makes the desktop association follow it.
    void toggleAssociation();

private:
    QWidget *m_mainWindow;
    CommandActions &m_actions;
};
