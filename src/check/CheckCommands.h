#pragma once

#include "check/core/WmlCheck.h"
#include "window/CommandActions.h"

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>

class BracketCheckDialog;
class DocumentState;
class Edit;
class QWidget;
class WmlCheckDialog;

// "Проверка кода на ошибки" counts the brackets of the document.
// "Проверка WML 1.2": shows the problem list and, while it is open, checks
// the document again shortly after the user stops typing. The check runs on
// a worker thread over a copy of the text, so a keystroke never waits; a
// result for text that has changed since is dropped.
class CheckCommands : public QObject
{
    Q_OBJECT

public:
    CheckCommands(QWidget *mainWindow, Edit &editor, CommandActions &actions, const DocumentState &document,
                  BracketCheckDialog &brackets);

    void checkBrackets();
    void showWmlCheck();
    WmlCheckDialog *window() const { return m_window; }

private:
    void scheduleCheck();
    void startCheck();
    void showResult();
    void markProblems(const WmlCheck::Report &report);
    void clearMarks();
    void moveCaretTo(qsizetype offset);

    QWidget *m_mainWindow;
    Edit *m_editor;
    const DocumentState &m_document;
    BracketCheckDialog &m_brackets;
    int m_errorMark = 0;    // the editor's indicators for the problems
    int m_warningMark = 0;
    WmlCheckDialog *m_window = nullptr;
    QTimer m_quiet;  // the pause after typing
    QFutureWatcher<WmlCheck::Report> m_watcher;
    quint64 m_edits = 0;         // edits seen so far
    quint64 m_checkedEdits = 0;  // the edit count the running check started from
    bool m_pending = false;      // an edit came while a check ran
};
