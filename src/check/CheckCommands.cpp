/*
 * Binds the bracket count and WML check commands, and keeps the WML check in step with editing.
 * Every edit bumps a counter. While the check window shows, each edit also restarts a single-shot
 * quiet timer, and its timeout starts a worker-thread check over a copy of the text. The watcher's
 * finished signal hands the report to the window and to the editor's squiggle indicators. A check
 * asked for while one runs sets m_pending. showResult drops any report whose starting edit count
 * no longer matches, starting the pending check instead. Closing the window clears the marks.
 */
#include "check/CheckCommands.h"

#include "check/BracketCheckDialog.h"
#include "check/WmlCheckDialog.h"
#include "check/core/CountOccurrences.h"
#include "document/core/DocumentState.h"
#include "editor/Edit.h"
#include "window/CommandIds.h"

#include <QtConcurrent/QtConcurrentRun>

namespace {

// Milliseconds without edits before a check starts; each edit restarts the wait, so steady typing
// puts the check off until a pause.
constexpr int kQuietMs = 400;

} // namespace

CheckCommands::CheckCommands(QWidget *mainWindow, Edit &editor, CommandActions &actions, const DocumentState &document,
                             BracketCheckDialog &brackets)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_editor(&editor), m_document(document), m_brackets(brackets)
{
    actions.bind(CommandId::CheckBrackets, this, &CheckCommands::checkBrackets);
    actions.bind(CommandId::WmlCheck, this, &CheckCommands::showWmlCheck);
    // Single-shot, so the timer fires once after a pause rather than every 400 ms while the window
    // is open.
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &CheckCommands::startCheck);
    connect(&m_watcher, &QFutureWatcher<WmlCheck::Report>::finished, this, &CheckCommands::showResult);
    connect(m_editor, &Edit::changed, this, &CheckCommands::scheduleCheck);
    // Both indicators are made once here and reused by markProblems and clearMarks for every
    // report.
    m_errorMark = m_editor->indicator(QStringLiteral("WML errors"));
    m_warningMark = m_editor->indicator(QStringLiteral("WML warnings"));
    m_editor->setSquiggle(m_errorMark, QColor(Qt::red));
    m_editor->setSquiggle(m_warningMark, QColor(0xE0, 0x90, 0x00));
}

// Counted in the editor's own buffer, without a copy of the text.
void CheckCommands::checkBrackets()
{
    const QByteArrayView text = m_document.text();
    m_brackets.setCounts(CountOccurrences(">", text), CountOccurrences("<", text));
    // exec runs the dialog modally, so it shows the counts set on the line before.
    m_brackets.exec();
}

void CheckCommands::showWmlCheck()
{
    // The window is made on first use and kept, so its two connections are made only once however
    // often it is reopened.
    if (!m_window) {
        m_window = new WmlCheckDialog(m_mainWindow);
        connect(m_window, &WmlCheckDialog::problemChosen, this, &CheckCommands::moveCaretTo);
        connect(m_window, &QDialog::finished, this, &CheckCommands::clearMarks);
    }
    m_window->show();
    m_window->raise();
    // Checks at once on showing, without the quiet wait, since scheduleCheck starts no timer while
    // the window is hidden.
    startCheck();
}

void CheckCommands::scheduleCheck()
{
    // Counted even while the window is hidden, so showResult can tell whether a report still
    // matches the text.
    ++m_edits;
    if (m_window && m_window->isVisible())
        m_quiet.start();
}

void CheckCommands::startCheck()
{
    if (m_watcher.isRunning()) {
        m_pending = true;  // checked again when this one ends
        return;
    }
    // The copy lets the worker read text the user cannot change under it.
    QByteArray copy = m_document.text().toByteArray();
    // Records which edit the copy reflects; for example, a check started at 5 whose result arrives
    // after two keystrokes sees 7 and is dropped.
    m_checkedEdits = m_edits;
    m_pending = false;
    m_watcher.setFuture(QtConcurrent::run([copy = std::move(copy)] { return WmlCheck::check(copy); }));
}

void CheckCommands::showResult()
{
    if (!m_window || !m_window->isVisible())
        return;
    if (m_checkedEdits != m_edits) {
        // The text moved on; its places would be wrong.
        if (m_pending)
            startCheck();
        return;
    }
    const WmlCheck::Report report = m_watcher.result();
    m_window->showReport(report);
    markProblems(report);
}

void CheckCommands::markProblems(const WmlCheck::Report &report)
{
    // Old squiggles go first, so a problem fixed since the last report loses its mark; problems of
    // zero length get none.
    clearMarks();
    for (const Problem &p : report.problems)
        if (p.length > 0)
            m_editor->fillIndicator(p.severity == Severity::Error ? m_errorMark : m_warningMark, p.offset, p.length);
}

void CheckCommands::clearMarks()
{
    m_editor->clearIndicator(m_errorMark);
    m_editor->clearIndicator(m_warningMark);
}

void CheckCommands::moveCaretTo(qsizetype offset)
{
    m_editor->goToPosition(offset);
    // Activating the main window and focusing the editor sends the next keystrokes to the text,
    // not to the non-modal problem list.
    m_mainWindow->activateWindow();
    m_editor->setFocus();
}
