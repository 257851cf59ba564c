#pragma once

#include "platform/FixedDialog.h"

class QLabel;
class QTimer;

// The code check's result: whether the numbers of ">" and "<" agree and, if
// not, by how much. The verdict shows when "Проверить" is pressed, the number
// 50 ms later; closing returns the dialog to its blank state.
class TsError : public FixedDialog
{
    Q_OBJECT

public:
    explicit TsError(QWidget *parent = nullptr);

    // The counts taken when the check was chosen, for the next showing.
    void setCounts(qint64 greater, qint64 less);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void check();
    void showErrorCount();
    void reset();

    QLabel *LabelError = nullptr;
    QLabel *LabelNoError = nullptr;
    QLabel *LabesYes = nullptr;
    QLabel *LabelNo = nullptr;
    QTimer *Timer1 = nullptr;
    qint64 m_greater = 0;
    qint64 m_less = 0;
    qint64 m_difference = 0;  // set by "Проверить", shown by the timer
};
