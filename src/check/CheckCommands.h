#pragma once

#include "check/core/WmlCheck.h"
#include "window/CommandActions.h"

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>

class BracketCheckDialog;
class DocumentState;
class Edit;
class QMainWindow;
class WmlCheckPanel;

// "Проверка кода на ошибки" counts the brackets of the document.
// "Проверка WML 1.2": shows or hides the problem panel and, while it shows,
// checks the document again shortly after the user stops typing. The check runs on
// a worker thread over a copy of the text, so a keystroke never waits; a
// result for text that has changed since is dropped.
class CheckCommands : public QObject
{
    Q_OBJECT

public:
    CheckCommands(QMainWindow *mainWindow, Edit &editor, CommandActions &actions, const DocumentState &document,
                  BracketCheckDialog &brackets);

    void checkBrackets();
    // Shows the panel and checks, or hides a panel that shows.
    void toggleWmlCheck();
    WmlCheckPanel *window() const { return m_window; }
    // The compiled-size limit, set in the panel and kept in the settings.
    qsizetype deckLimit() const { return m_limit; }
    void setDeckLimit(qsizetype bytes);
    // Where the panel stands and its size, "bottom 250" or "top 180" (empty
    // before it ever showed), as the settings keep it.
    QString panelPlace() const;
    void setPanelPlace(const QString &place);

private:
    void scheduleCheck();
    void startCheck();
    void showResult();
    void markProblems(const WmlCheck::Report &report);
    void clearMarks();
    void showPanel();
    WmlCheck::Options options() const;
    void moveCaretTo(qsizetype offset);

    QMainWindow *m_mainWindow;  // the panel docks in it
    Edit *m_editor;
    const DocumentState &m_document;
    BracketCheckDialog &m_brackets;
    int m_errorMark = 0;    // the editor's indicators for the problems
    int m_warningMark = 0;
    WmlCheckPanel *m_window = nullptr;
    qsizetype m_limit = DeckSize::defaultLimit;
    QString m_place;  // from the settings, until the panel is made
    QTimer m_quiet;  // the pause after typing
    QFutureWatcher<WmlCheck::Report> m_watcher;
    quint64 m_edits = 0;         // edits seen so far
    quint64 m_checkedEdits = 0;  // the edit count the running check started from
    bool m_pending = false;      // an edit came while a check ran
};
