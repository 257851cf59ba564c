#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace phone {
class PhoneAgent;
}

// "Отладка": beside the phone, what the deck runs on: the variables as
// "name = value" lines, the history (the current card first), the running
// timer with the tenths left, and the events (entries, timers, gos with
// their method, address and fields, prev, refresh, the loop guard). Each
// part is selectable text, rewritten only when it changes, so a selection
// outlives the timer's ticks.
class PhoneDebugView : public QWidget
{
    Q_OBJECT

public:
    explicit PhoneDebugView(QWidget *parent = nullptr);

    void showAgent(const phone::PhoneAgent &agent);

    QPlainTextEdit *variables() const { return m_variables; }
    QPlainTextEdit *history() const { return m_history; }
    QPlainTextEdit *timers() const { return m_timers; }
    QPlainTextEdit *events() const { return m_events; }

private:
    QPlainTextEdit *addPart(const QString &title, const QString &name, int lines);

    QPlainTextEdit *m_variables;
    QPlainTextEdit *m_history;
    QPlainTextEdit *m_timers;
    QPlainTextEdit *m_events;
};
