/*
 * Writes the modified document to a recovery file on a timer and when SIGTERM or SIGHUP arrives,
 * and at start offers to reopen a file left behind. The signal handler only writes the signal's
 * number to a non-blocking pipe. A QSocketNotifier on the pipe's read end calls onSignal from the
 * event loop, which writes if the document is modified and then exits. m_changed marks edits since
 * the last successful write, so a tick with nothing new writes nothing. When the document stops
 * being modified, the timer stops and the file is removed.
 */
#include "editor/Recovery.h"

#include "editor/Edit.h"
#include "editor/core/DocumentState.h"
#include "platform/Messages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// In milliseconds: 30 seconds.
constexpr int defaultInterval = 30000;

// The self-pipe: the handler only writes the signal's number, the event loop reads it.
int signalPipe[2] = {-1, -1};
// The window's recovery that hears the signals (one window per process).
Recovery *listening = nullptr;

void onTermination(int signal)
{
    const char number = static_cast<char>(signal);
    // write is allowed inside a signal handler. On a full non-blocking pipe the byte is dropped
    // rather than blocking, and the result is ignored.
    [[maybe_unused]] const ssize_t ignored = ::write(signalPipe[1], &number, 1);
}

void installSignalPipe(const std::function<void()> &onSignal)
{
    // Installs once per process. A later Recovery reuses the pipe and only takes over listening.
    // If pipe2 fails, no handler is set and the signals keep their default action.
    if (signalPipe[0] >= 0 || ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, onSignal);
    struct sigaction action {};
    action.sa_handler = onTermination;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls interrupted by the signal resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

} // namespace

Recovery::Recovery(QWidget *window, Edit &edit, const DocumentState &state)
    : QObject(window), m_window(window), m_edit(edit), m_state(state)
{
    bool ok = false;
    // An unset, non-numeric, zero or negative value falls back to the default.
    const int interval = qEnvironmentVariableIntValue("TAVRENA_RECOVERY_INTERVAL_MS", &ok);
    m_timer.setInterval(ok && interval > 0 ? interval : defaultInterval);
    connect(&m_timer, &QTimer::timeout, this, &Recovery::tick);
    connect(&edit, &QsciScintillaBase::SCN_MODIFIED, this, [this](int, int type) {
        if (type & (QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE))
            m_changed = true;
    });
    // The timer runs only while there is something to keep.
    connect(&edit, &Edit::documentModifiedChanged, this, [this](bool modified) {
        if (modified) {
            m_changed = true;
            m_timer.start();
        } else {
            discard();
        }
    });
    listening = this;
    installSignalPipe([] {
        char number = 0;
        // Drains every queued byte; the last one read is the signal acted on.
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

void Recovery::tick()
{
    if (m_changed && m_edit.isDocumentModified())
        write();
}

void Recovery::write()
{
    RecoveryFile::Info info;
    info.documentPath = m_state.hasFile() ? m_state.currentFile() : QString();
    info.encoding = m_state.encoding();
    info.lineBreak = m_state.lineBreak();
    QString error;
    // A failure is tried again at the next tick; there is no one to tell at a crash.
    m_changed = !RecoveryFile::write(m_state.text(), m_edit.fileBytes(), info, &error);
}

void Recovery::discard()
{
    m_timer.stop();
    m_changed = false;
    RecoveryFile::remove();
}

void Recovery::onSignal(int number)
{
    if (m_edit.isDocumentModified())
        write();
    // The shell's convention for death by signal, for example 128 + 15 = 143 for SIGTERM.
    QCoreApplication::exit(128 + number);
}

void Recovery::offer(const std::function<void(const QString &, const RecoveryFile::Info &)> &open)
{
    const std::optional<RecoveryFile::Info> info = RecoveryFile::find();
    if (!info)
        return;
    // Only the file name is shown, or the unnamed title when no path was recorded.
    const QString name = info->documentPath.isEmpty() ? DocumentState::unnamed : QFileInfo(info->documentPath).fileName();
    // Declining deletes the recovery file, so it is not offered again.
    if (Messages::ask(m_window, QStringLiteral("Восстановить несохранённый текст документа \"%1\"?").arg(name)))
        open(RecoveryFile::textPath(), *info);
    else
        RecoveryFile::remove();
}
