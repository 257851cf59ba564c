#pragma once

#include "markup/core/EventMarkup.h"
#include "widgets/FixedDialog.h"

#include <array>

class QLineEdit;
class QRadioButton;
class RadioGroup;

// The event dialog: an onevent element of one of four types around one line of content.
class EventDialog : public FixedDialog
{
    Q_OBJECT

public:
    explicit EventDialog(QWidget *parent = nullptr);

    // Empties the four edits and selects the kind "OnEnterForward".
    void reset();
    QString markup() const;

private:
    struct Row {
        EventMarkup::Kind kind;
        QRadioButton *box;
        QLineEdit *content;
    };

    void enableRow(const Row &chosen);

    RadioGroup *m_kinds;
    std::array<Row, 4> m_rows;
};
