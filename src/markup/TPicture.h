#pragma once

#include "platform/FixedDialog.h"

// The image element dialog.
class TPicture : public FixedDialog
{
    Q_OBJECT

public:
    explicit TPicture(QWidget *parent = nullptr);
};
