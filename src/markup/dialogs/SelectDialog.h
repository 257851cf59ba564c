#pragma once

#include "widgets/FixedDialog.h"

#include <array>

class QLineEdit;
class QRadioButton;
class RadioGroup;

// The drop-down menu dialog: a select element with one to eight options.
class SelectDialog : public FixedDialog
{
    Q_OBJECT

public:
    explicit SelectDialog(QWidget *parent = nullptr);

    // One item, only row 1 enabled, every box empty.
    void reset();
    QString markup() const;

private:
    static constexpr int maxItems = 8;

    // Enables rows 1 to `count` and disables the rest, keeping their texts.
    void enableRows(int count);
    int itemCount() const;

    std::array<QRadioButton *, maxItems> m_counts{};
    QLineEdit *m_name = nullptr;
    QLineEdit *m_title = nullptr;
    std::array<QLineEdit *, maxItems> m_values{};
    std::array<QLineEdit *, maxItems> m_texts{};
    RadioGroup *m_countGroup;
};
