#pragma once

#include "editor/Workbench.h"

#include <QObject>

// The association option.
class OptionCommands : public QObject
{
    Q_OBJECT

public:
    explicit OptionCommands(const Workbench &workbench);

    void toggleAssociation();

private:
    Workbench m_wb;
};
