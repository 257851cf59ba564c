#pragma once

#include "platform/FixedDialog.h"

// The timer element dialog.
class TTimer : public FixedDialog
{
    Q_OBJECT

public:
    explicit TTimer(QWidget *parent = nullptr);
};
