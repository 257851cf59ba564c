#pragma once

#include "platform/FixedDialog.h"

// The About box: banner, name, version, and links that open in the user's
// programs and leave the box open. Closed with "Закрыть".
class TAbout : public FixedDialog
{
    Q_OBJECT

public:
    explicit TAbout(QWidget *parent = nullptr);
};
