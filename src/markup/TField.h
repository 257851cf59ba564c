#pragma once

#include "platform/FixedDialog.h"

// The input field dialog.
class TField : public FixedDialog
{
    Q_OBJECT

public:
    explicit TField(QWidget *parent = nullptr);
};
