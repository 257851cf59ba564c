#include "check/CheckCommands.h"

#include "check/BracketCheckDialog.h"
#include "check/WmlCheckPanel.h"
#include "check/WmlCompleter.h"
#include "check/core/CountOccurrences.h"
#include "document/core/DocumentState.h"
#include "editor/Edit.h"
#include "window/CommandIds.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr int kQuietMs = 400;

} // namespace

CheckCommands::CheckCommands(QMainWindow *mainWindow, Edit &editor, CommandActions &actions, const DocumentState &document,
                             BracketCheckDialog &brackets)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_editor(&editor), m_document(document), m_brackets(brackets)
{
    actions.bind(CommandId::CheckBrackets, this, &CheckCommands::checkBrackets);
    actions.bind(CommandId::WmlCheck, this, &CheckCommands::toggleWmlCheck);
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &CheckCommands::startCheck);
    connect(&m_watcher, &QFutureWatcher<WmlCheck::Report>::finished, this, &CheckCommands::showResult);
    connect(m_editor, &Edit::changed, this, &CheckCommands::scheduleCheck);
    m_errorMark = m_editor->indicator(QStringLiteral("WML errors"));
    m_warningMark = m_editor->indicator(QStringLiteral("WML warnings"));
    m_editor->setSquiggle(m_errorMark, QColor(Qt::red));
    m_editor->setSquiggle(m_warningMark, QColor(0xE0, 0x90, 0x00));
    new WmlCompleter(*m_editor, this);
}

// Counted in the editor's own buffer, without a copy of the text.
void CheckCommands::checkBrackets()
{
    const QByteArrayView text = m_document.text();
    m_brackets.setCounts(CountOccurrences(">", text), CountOccurrences("<", text));
    m_brackets.exec();
}

void CheckCommands::toggleWmlCheck()
{
    if (m_window && m_window->isVisible()) {
        m_window->close();
        return;
    }
    showPanel();
    startCheck();
}

void CheckCommands::showPanel()
{
    if (!m_window) {
        m_window = new WmlCheckPanel(m_mainWindow);
        m_window->setLimit(m_limit);
        const QStringList place = m_place.split(u' ');
        const bool top = place.value(0) == u"top";
        m_mainWindow->addDockWidget(top ? Qt::TopDockWidgetArea : Qt::BottomDockWidgetArea, m_window);
        if (const int height = place.value(1).toInt(); height > 0)
            m_mainWindow->resizeDocks({m_window}, {height}, Qt::Vertical);
        connect(m_window, &WmlCheckPanel::problemChosen, this, &CheckCommands::moveCaretTo);
        connect(m_window, &WmlCheckPanel::closed, this, &CheckCommands::clearMarks);
        connect(m_window, &WmlCheckPanel::limitChanged, this, [this](qsizetype bytes) {
            m_limit = bytes;
            startCheck();
        });
    }
    m_window->show();
    m_window->raise();
}

QString CheckCommands::panelPlace() const
{
    if (!m_window)
        return m_place;
    const bool top = m_mainWindow->dockWidgetArea(m_window) == Qt::TopDockWidgetArea;
    return QStringLiteral("%1 %2").arg(top ? QStringLiteral("top") : QStringLiteral("bottom")).arg(m_window->height());
}

void CheckCommands::setPanelPlace(const QString &place)
{
    m_place = place;
}

void CheckCommands::setDeckLimit(qsizetype bytes)
{
    m_limit = bytes;
    if (m_window)
        m_window->setLimit(bytes);
}

WmlCheck::Options CheckCommands::options() const
{
    WmlCheck::Options options;
    options.maxDeckBytes = m_limit;
    options.saveEncoding = m_document.encoding();
    if (m_document.hasFile())
        options.folder = QFileInfo(m_document.currentFile()).absolutePath();
    return options;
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
    QByteArray copy = m_document.text().toByteArray();
    m_checkedEdits = m_edits;
    m_pending = false;
    m_watcher.setFuture(QtConcurrent::run(
        [copy = std::move(copy), options = options()] { return WmlCheck::check(copy, options); }));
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
    m_mainWindow->activateWindow();
    m_editor->setFocus();
}
