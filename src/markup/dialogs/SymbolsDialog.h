#pragma once

#include "widgets/FixedDialog.h"

// The special symbols palette: 24 buttons, each writing one character
// reference; the palette stays open until its title bar closes it.
class SymbolsDialog : public FixedDialog
{
    Q_OBJECT

public:
    explicit SymbolsDialog(QWidget *parent = nullptr);

signals:
    // A button was clicked; `reference` is what it writes, e.g. "&copy;".
    void symbolChosen(const QString &reference);
};
