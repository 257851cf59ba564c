/*
 * A fixed-size dialog class for inserting an event, with only a constructor.
 */
#pragma once

#include "platform/FixedDialog.h"

// The event dialog.
class TEvents : public FixedDialog
{
    Q_OBJECT

public:
    explicit TEvents(QWidget *parent = nullptr);
};
