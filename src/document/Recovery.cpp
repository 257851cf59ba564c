#include "document/Recovery.h"

#include "document/core/DocumentState.h"
#include "editor/Edit.h"
#include "platform/Messages.h"
#include "text/core/FileNames.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int defaultInterval = 30000;

// The self-pipe: the handler only writes the signal's number, the event loop reads it.
int signalPipe[2] = {-1, -1};
// The window's recovery that hears the signals (one window per process).
Recovery *listening = nullptr;

void onTermination(int signal)
{
    const char number = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t ignored = ::write(signalPipe[1], &number, 1);
}

void installSignalPipe(const std::function<void()> &onSignal)
{
    if (signalPipe[0] >= 0 || ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, onSignal);
    struct sigaction action {};
    action.sa_handler = onTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

} // namespace

Recovery::Recovery(QWidget *window, Edit &edit, const DocumentState &state, std::function<void(const QString &)> report)
    : QObject(window), m_window(window), m_edit(edit), m_state(state), m_report(std::move(report))
{
    bool ok = false;
    const int interval = qEnvironmentVariableIntValue("TAVRENA_RECOVERY_INTERVAL_MS", &ok);
    m_timer.setInterval(ok && interval > 0 ? interval : defaultInterval);
    connect(&m_timer, &QTimer::timeout, this, &Recovery::tick);
    connect(&edit, &Edit::textAboutToChange, this, [this] { m_changed = true; });
    // The timer runs only while there is something to keep.
    connect(&edit, &Edit::documentModifiedChanged, this, [this](bool modified) {
        if (modified) {
            m_changed = true;
            m_timer.start();
        } else {
            discard();
        }
    });
    m_own = RecoveryFile::Lock::claim(&m_claimError);
    m_ownsText = m_own && !RecoveryFile::hasText(m_own->slot());
    listening = this;
    installSignalPipe([] {
        char number = 0;
        while (::read(signalPipe[0], &number, 1) == 1) {}
        if (listening)
            listening->onSignal(number);
    });
}

Recovery::~Recovery()
{
    if (listening == this)
        listening = nullptr;
}

QString Recovery::slot() const
{
    return m_own ? m_own->slot() : QString();
}

void Recovery::tick()
{
    if (!m_changed || !m_edit.isDocumentModified())
        return;
    QString error;
    // A failure is tried again at the next tick.
    if (!write(&error) && !m_reported) {
        m_reported = true;
        if (m_report)
            m_report(QStringLiteral("Несохранённый текст не удаётся сохранить для восстановления после сбоя "
                                    "в папке \"%1\": %2").arg(RecoveryFile::folder(), error));
    }
}

bool Recovery::write(QString *error)
{
    if (!m_own) {
        *error = m_claimError;
        return false;
    }
    // A text left behind and put off by the user goes aside, to be offered again.
    if (!m_ownsText) {
        if (RecoveryFile::hasText(m_own->slot()) && !RecoveryFile::moveAside(m_own->slot())) {
            *error = QStringLiteral("Cannot move the text left behind aside");
            return false;
        }
        m_ownsText = true;
    }
    RecoveryFile::Info info;
    info.documentPath = m_state.hasFile() ? m_state.currentFile() : QString();
    info.encoding = m_state.encoding();
    info.lineBreak = m_state.lineBreak();
    m_changed = !RecoveryFile::write(m_own->slot(), m_state.text(), m_edit.fileBytes(), info, error);
    return !m_changed;
}

void Recovery::discard()
{
    m_timer.stop();
    m_changed = false;
    if (m_own && m_ownsText)
        m_own->removeFiles();
    if (m_restored) {
        m_restored->removeFiles();
        m_restored.reset();
    }
}

void Recovery::onSignal(int number)
{
    QString ignored;  // there is no one to tell while the program ends
    if (m_edit.isDocumentModified())
        write(&ignored);
    QCoreApplication::exit(128 + number);
}

void Recovery::offer(const Open &open)
{
    if (!m_own)
        return;
    for (const QString &slot : RecoveryFile::slotsWithText()) {
        // Another slot is offered only when the copy that wrote it is gone.
        std::unique_ptr<RecoveryFile::Lock> lock;
        if (slot != m_own->slot() && !(lock = RecoveryFile::Lock::take(slot)))
            continue;
        if (!lock && m_ownsText)
            continue;
        const RecoveryFile::Info info = RecoveryFile::info(slot);
        const QString name = info.documentPath.isEmpty() ? DocumentState::unnamed : FileNames::shownName(info.documentPath);
        const QString question = QStringLiteral("Восстановить несохранённый текст документа \"%1\"?").arg(name);
        switch (Messages::askOrLater(m_window, question)) {
        case Messages::Answer::Yes:
            if (open(RecoveryFile::textPath(slot), info)) {
                if (lock)
                    m_restored = std::move(lock);
                else
                    m_ownsText = true;
            }
            return;
        case Messages::Answer::No:
            if (lock) {
                lock->removeFiles();
            } else {
                m_own->removeFiles();
                m_ownsText = true;
            }
            break;
        case Messages::Answer::Cancel:
            return;
        }
    }
}
