#pragma once

#include "widgets/FixedDialog.h"

class QLabel;
class QTimer;

// The code check's result: whether the numbers of ">" and "<" agree and, if
// not, by how much. The verdict shows when "Проверить" is pressed, the number
// 50 ms later; closing returns the dialog to its blank state.
class BracketCheckDialog : public FixedDialog
{
    Q_OBJECT

public:
    explicit BracketCheckDialog(QWidget *parent = nullptr);

    // The counts taken when the check was chosen, for the next showing.
    void setCounts(qint64 greater, qint64 less);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void check();
    void showErrorCount();
    void reset();

    QLabel *m_errorCaption = nullptr;
    QLabel *m_noErrorCaption = nullptr;
    QLabel *m_errorCount = nullptr;
    QLabel *m_noErrorMark = nullptr;
    QTimer *m_countTimer = nullptr;
    qint64 m_greater = 0;
    qint64 m_less = 0;
    qint64 m_difference = 0;  // set by "Проверить", shown by the timer
};
