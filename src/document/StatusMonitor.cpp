/*
 * Keeps three status panels current from the editor's signals: the caret position on each caret
 * move, the size just after each change, and the keyboard layout on a 100 ms timer. A size warning
 * box is queued when an edit is made while the last measured length is above
 * `DocumentState::sizeLimit`. Both the size update and the warning run from the event loop after
 * the editor's notification, with one pending at a time.
 */
#include "document/StatusMonitor.h"

#include "document/core/DocumentState.h"
#include "editor/Edit.h"
#include "platform/KeyboardLayout.h"
#include "platform/Messages.h"
#include "text/core/SizeFormat.h"

#include <QLabel>
#include <QLocale>
#include <QTimer>

StatusMonitor::StatusMonitor(QWidget *mainWindow, Edit &editor, PanelWriter showInPanel, const DocumentState &state,
                             QObject *parent)
    : QObject(parent), m_editor(&editor), m_showInPanel(std::move(showInPanel)), m_state(state),
      m_sizeWarning(mainWindow, QStringLiteral("Файл слишком большого размера! Следует прекратить работу!"))
{
    Edit *edit = &editor;
    connect(edit, &Edit::caretMoved, this, &StatusMonitor::showCaret);
    connect(edit, &Edit::changed, this, &StatusMonitor::warnAboutSize);
    connect(edit, &Edit::textAboutToChange, this, &StatusMonitor::scheduleSize);

    m_layoutTimer = new QTimer(this);
    m_layoutTimer->setObjectName(QStringLiteral("Timer1"));
    m_layoutTimer->setInterval(100);
    connect(m_layoutTimer, &QTimer::timeout, this, &StatusMonitor::showKeyboardLayout);
    m_layoutTimer->start();

    // Fills every panel before the first event or timer tick arrives.
    showCaret();
    showKeyboardLayout();
    updateSize();
}

void StatusMonitor::showCaret()
{
    const Edit *edit = m_editor;
    m_showInPanel(StatusPanel::Caret, QString::asprintf("%4d:%4d", edit->caretLine(), edit->caretColumn()));
}

void StatusMonitor::warnAboutSize()
{
    // One box at a time, shown once the edit is complete rather than inside the editor's notification.
    if (m_measured <= DocumentState::sizeLimit || m_warningPending)
        return;
    m_warningPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_sizeWarning.show();
            // Cleared only after `show` returns, so edits made before then queue no second box.
            m_warningPending = false;
        },
        Qt::QueuedConnection);
}

void StatusMonitor::showKeyboardLayout()
{
    m_showInPanel(StatusPanel::KeyboardLayout, KeyboardLayout::isUsEnglish() ? QStringLiteral("En") : QStringLiteral("Ru"));
}

QString StatusMonitor::sizeInKilobytes() const
{
    return SizeFormat::kilobytes(m_measured, QLocale::system().decimalPoint());
}

void StatusMonitor::updateSize()
{
    m_sizePending = false;
    // The length the file would have on disk, not the editor's byte count; the warning compares
    // against this figure.
    m_measured = m_state.writtenLength();
    m_showInPanel(StatusPanel::Size, SizeFormat::panelText(m_measured, QLocale::system().decimalPoint()));
}

// Measured after the edit's change event, so that event still sees the length before the edit.
void StatusMonitor::scheduleSize()
{
    // Many changes before the event loop runs give a single measurement.
    if (m_sizePending)
        return;
    m_sizePending = true;
    QMetaObject::invokeMethod(this, &StatusMonitor::updateSize, Qt::QueuedConnection);
}
