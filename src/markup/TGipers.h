#pragma once

#include "platform/FixedDialog.h"

// The hyperlink dialog.
class TGipers : public FixedDialog
{
    Q_OBJECT

public:
    explicit TGipers(QWidget *parent = nullptr);
};
