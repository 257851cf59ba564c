#pragma once

#include "platform/FixedDialog.h"

// The file information dialog.
class TInfoFile : public FixedDialog
{
    Q_OBJECT

public:
    explicit TInfoFile(QWidget *parent = nullptr);
};
