#pragma once

#include "editor/Workbench.h"
#include "tools/core/WmlCheck.h"

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>

class TWmlCheck;

// "Проверка WML 1.2": shows the problem list and, while it is open, checks
// the document again shortly after the user stops typing. The check runs on
// a worker thread over a copy of the text, so a keystroke never waits; a
// result for text that has changed since is dropped.
class CheckCommands : public QObject
{
    Q_OBJECT

public:
    explicit CheckCommands(const Workbench &workbench);

    void showWmlCheck();
    TWmlCheck *window() const { return m_window; }

private:
    void scheduleCheck();
    void startCheck();
    void showResult();
    void markProblems(const WmlCheck::Report &report);
    void clearMarks();
    void moveCaretTo(qsizetype offset);

    Workbench m_wb;
    TWmlCheck *m_window = nullptr;
    QTimer m_quiet;  // the pause after typing
    QFutureWatcher<WmlCheck::Report> m_watcher;
    quint64 m_edits = 0;         // edits seen so far
    quint64 m_checkedEdits = 0;  // the edit count the running check started from
    bool m_pending = false;      // an edit came while a check ran
};
