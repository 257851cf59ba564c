/*
 * Declares a QObject owned by the workbench window, holding its own copy of the Workbench.
 */
#pragma once

#include "editor/Workbench.h"

#include <QObject>

// Printing the document.
class PrintCommands : public QObject
{
    Q_OBJECT

public:
    explicit PrintCommands(const Workbench &workbench);

    void printDocument();

private:
    Workbench m_wb;
};
