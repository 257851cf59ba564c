#pragma once

#include "platform/FixedDialog.h"

// The soft-key button dialog.
class TButtonV : public FixedDialog
{
    Q_OBJECT

public:
    explicit TButtonV(QWidget *parent = nullptr);
};
