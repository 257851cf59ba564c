/*
 * Notices outside changes to the document's file by comparing FileIdentity snapshots on demand.
 * `setFile` records the file as read or written. `confirmOverwrite` asks before Save when the file
 * differs from that snapshot. `check`, queued by the event filter on each window activation,
 * offers to reload. m_asking keeps a second question from opening while one is showing. m_declined
 * holds the state the user refused, so that same state is not offered again.
 */
#include "document/DiskWatch.h"

#include "text/core/FileNames.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

QString changedText(const QString &path)
{
    return QStringLiteral("Файл \"%1\" изменён другой программой. ").arg(FileNames::shownName(path));
}

} // namespace

DiskWatch::DiskWatch(QWidget *window, std::function<bool()> modified, std::function<void()> reload)
    : QObject(window), m_window(window), m_modified(std::move(modified)), m_reload(std::move(reload))
{
    window->installEventFilter(this);
}

void DiskWatch::setFile(const QString &path, const FileIdentity &identity)
{
    m_path = path;
    m_identity = identity;
    // A new file or a new save forgets any refusal.
    m_declined = {};
}

bool DiskWatch::changed() const
{
    // An empty path never counts as changed.
    return !m_path.isEmpty() && !(FileIdentity::of(m_path) == m_identity);
}

Messages::Answer DiskWatch::confirmOverwrite()
{
    if (!changed())
        return Messages::Answer::Yes;
    m_asking = true;
    const Messages::Answer answer =
        Messages::confirm(m_window, changedText(m_path) + QStringLiteral("Перезаписать его?"));
    m_asking = false;
    return answer;
}

void DiskWatch::check()
{
    if (m_asking || !changed())
        return;
    const FileIdentity now = FileIdentity::of(m_path);
    // A deleted file has nothing to read; a change already declined is not asked about again.
    if (!now.exists || now == m_declined)
        return;
    const QString question = m_modified()
        ? QStringLiteral("Загрузить его заново? Несохранённые изменения будут потеряны.")
        : QStringLiteral("Загрузить его заново?");
    m_asking = true;
    const bool reload = Messages::ask(m_window, changedText(m_path) + question);
    m_asking = false;
    if (reload)
        m_reload();
    else
        m_declined = now;
}

bool DiskWatch::eventFilter(QObject *watched, QEvent *event)
{
    // After the activation is over, not inside it: the question is a modal box.
    if (watched == m_window && event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, &DiskWatch::check);
    return QObject::eventFilter(watched, event);
}
