#pragma once

#include "platform/FixedDialog.h"

// The table wizard.
class TTable : public FixedDialog
{
    Q_OBJECT

public:
    explicit TTable(QWidget *parent = nullptr);
};
