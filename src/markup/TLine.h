#pragma once

#include "platform/FixedDialog.h"

// The horizontal line dialog.
class TLine : public FixedDialog
{
    Q_OBJECT

public:
    explicit TLine(QWidget *parent = nullptr);
};
