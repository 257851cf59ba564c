#include "tools/CheckCommands.h"

#include "editor/Edit.h"
#include "tools/TWmlCheck.h"

#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr int kQuietMs = 400;
// Scintilla indicators of their own, above the ones lexers use.
constexpr int kErrorIndicator = 9;
constexpr int kWarningIndicator = 10;

} // namespace

CheckCommands::CheckCommands(const Workbench &workbench) : QObject(workbench.window), m_wb(workbench)
{
    workbench.bind("wmlCheck", this, &CheckCommands::showWmlCheck);
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &CheckCommands::startCheck);
    connect(&m_watcher, &QFutureWatcher<WmlCheck::Report>::finished, this, &CheckCommands::showResult);
    connect(m_wb.editor, &Edit::changed, this, &CheckCommands::scheduleCheck);
    Edit *editor = m_wb.editor;
    editor->SendScintilla(QsciScintilla::SCI_INDICSETSTYLE, kErrorIndicator, QsciScintilla::INDIC_SQUIGGLE);
    editor->SendScintilla(QsciScintilla::SCI_INDICSETFORE, kErrorIndicator, QColor(Qt::red));
    editor->SendScintilla(QsciScintilla::SCI_INDICSETSTYLE, kWarningIndicator, QsciScintilla::INDIC_SQUIGGLE);
    editor->SendScintilla(QsciScintilla::SCI_INDICSETFORE, kWarningIndicator, QColor(0xE0, 0x90, 0x00));
}

void CheckCommands::showWmlCheck()
{
    if (!m_window) {
        m_window = new TWmlCheck(m_wb.window);
        connect(m_window, &TWmlCheck::problemChosen, this, &CheckCommands::moveCaretTo);
        connect(m_window, &QDialog::finished, this, &CheckCommands::clearMarks);
    }
    m_window->show();
    m_window->raise();
    startCheck();
}

void CheckCommands::scheduleCheck()
{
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
    Edit *editor = m_wb.editor;
    const auto length = editor->SendScintilla(QsciScintilla::SCI_GETLENGTH);
    const auto *text = reinterpret_cast<const char *>(editor->SendScintilla(QsciScintilla::SCI_GETCHARACTERPOINTER));
    QByteArray copy(text, qsizetype(length));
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
    clearMarks();
    Edit *editor = m_wb.editor;
    for (const Problem &p : report.problems) {
        if (p.length <= 0)
            continue;
        const int indicator = p.severity == Severity::Error ? kErrorIndicator : kWarningIndicator;
        editor->SendScintilla(QsciScintilla::SCI_SETINDICATORCURRENT, indicator);
        editor->SendScintilla(QsciScintilla::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(p.offset), static_cast<long>(p.length));
    }
}

void CheckCommands::clearMarks()
{
    Edit *editor = m_wb.editor;
    const auto length = editor->SendScintilla(QsciScintilla::SCI_GETLENGTH);
    for (int indicator : {kErrorIndicator, kWarningIndicator}) {
        editor->SendScintilla(QsciScintilla::SCI_SETINDICATORCURRENT, indicator);
        editor->SendScintilla(QsciScintilla::SCI_INDICATORCLEARRANGE, 0, length);
    }
}

void CheckCommands::moveCaretTo(qsizetype offset)
{
    Edit *editor = m_wb.editor;
    editor->SendScintilla(QsciScintilla::SCI_GOTOPOS, static_cast<unsigned long>(offset));
    m_wb.window->activateWindow();
    editor->setFocus();
}
