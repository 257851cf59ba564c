#pragma once

#include "platform/FixedDialog.h"

// The About box.
class TAbout : public FixedDialog
{
    Q_OBJECT

public:
    explicit TAbout(QWidget *parent = nullptr);
};
