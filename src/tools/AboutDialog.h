#pragma once

#include "widgets/FixedDialog.h"

// The About box: banner, name, version, and links that open in the user's
// programs and leave the box open. Closed with "Закрыть".
class AboutDialog : public FixedDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);
};
