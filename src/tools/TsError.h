#pragma once

#include "platform/FixedDialog.h"

// The code-check result dialog.
class TsError : public FixedDialog
{
    Q_OBJECT

public:
    explicit TsError(QWidget *parent = nullptr);
};
