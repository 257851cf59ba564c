#pragma once

#include "platform/FixedDialog.h"

// The drop-down menu dialog.
class TComBox : public FixedDialog
{
    Q_OBJECT

public:
    explicit TComBox(QWidget *parent = nullptr);
};
