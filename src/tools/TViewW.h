#pragma once

#include "platform/FixedDialog.h"

// The preview window.
class TViewW : public FixedDialog
{
    Q_OBJECT

public:
    explicit TViewW(QWidget *parent = nullptr);
};
