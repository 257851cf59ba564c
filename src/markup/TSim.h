#pragma once

#include "platform/FixedDialog.h"

// The special symbols palette.
class TSim : public FixedDialog
{
    Q_OBJECT

public:
    explicit TSim(QWidget *parent = nullptr);
};
