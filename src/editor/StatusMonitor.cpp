#include "editor/StatusMonitor.h"

#include "editor/Edit.h"
#include "editor/TMain.h"
#include "editor/core/DocumentState.h"
#include "editor/core/SizeFormat.h"
#include "platform/KeyboardLayout.h"
#include "platform/Messages.h"

#include <QLabel>
#include <QLocale>
#include <QTimer>

StatusMonitor::StatusMonitor(TMain &main, const DocumentState &state, QObject *parent)
    : QObject(parent), m_main(main), m_state(state)
{
    Edit *edit = main.editor();
    connect(edit, &Edit::caretMoved, this, &StatusMonitor::EditStatusChange);
    connect(edit, &Edit::changed, this, &StatusMonitor::EditChange);
    connect(edit, &QsciScintillaBase::SCN_MODIFIED, this, [this](int, int type) {
        if (type & (QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE))
            scheduleSize();
    });

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(100);
    connect(m_timer1, &QTimer::timeout, this, &StatusMonitor::Timer1Timer);
    m_timer1->start();

    EditStatusChange();
    Timer1Timer();
    updateSize();
}

void StatusMonitor::EditStatusChange()
{
    const Edit *edit = m_main.editor();
    m_main.panel(0)->setText(QString::asprintf("%4d:%4d", edit->caretLine(), edit->caretColumn()));
}

void StatusMonitor::EditChange()
{
    // One box at a time, shown once the edit is complete rather than inside the editor's notification.
    if (m_measured <= DocumentState::sizeLimit || m_warningPending)
        return;
    m_warningPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            Messages::warning(&m_main, QStringLiteral("Файл слишком большого размера! Следует прекратить работу!"));
            m_warningPending = false;
        },
        Qt::QueuedConnection);
}

void StatusMonitor::Timer1Timer()
{
    m_main.panel(1)->setText(KeyboardLayout::isUsEnglish() ? QStringLiteral("En") : QStringLiteral("Ru"));
}

QString StatusMonitor::memoBvKB() const
{
    return SizeFormat::kilobytes(m_measured, QLocale::system().decimalPoint());
}

void StatusMonitor::updateSize()
{
    m_sizePending = false;
    m_measured = m_state.writtenLength();
    m_main.panel(3)->setText(SizeFormat::panelText(m_measured, QLocale::system().decimalPoint()));
}

// Measured after the edit's change event, so that event still sees the length before the edit.
void StatusMonitor::scheduleSize()
{
    if (m_sizePending)
        return;
    m_sizePending = true;
    QMetaObject::invokeMethod(this, &StatusMonitor::updateSize, Qt::QueuedConnection);
}
