/*
 * Keeps the unsaved text of the document in a recovery slot claimed when the object is built. Each
 * timer tick copies the text on the window's thread, and a worker thread writes it through
 * `m_writer`. `m_writing` brings the outcome back to the window's thread; a failure is reported
 * once and tried again at the next tick. SIGTERM and SIGHUP reach `onSignal` through a self-pipe
 * read by the event loop, and it writes the text at once. `offer`, called at first showing, walks
 * the slots that hold texts, and `discard` stops any write before it removes files.
 */
#include "document/Recovery.h"

#include "document/core/DocumentState.h"
#include "editor/Edit.h"
#include "platform/Messages.h"
#include "text/core/FileNames.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QtConcurrent/QtConcurrentRun>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// In milliseconds, so 30 s; used when the environment variable is missing, unreadable or not above
// zero.
constexpr int defaultInterval = 30000;

// The self-pipe: the handler only writes the signal's number, the event loop reads it.
int signalPipe[2] = {-1, -1};
// The window's recovery that hears the signals (one window per process).
Recovery *listening = nullptr;

// Runs inside the signal handler, so it only writes one byte; the pipe is non-blocking, so a full
// pipe loses the byte instead of stalling the handler.
void onTermination(int signal)
{
    const char number = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t ignored = ::write(signalPipe[1], &number, 1);
}

void installSignalPipe(const std::function<void()> &onSignal)
{
    // Installed once per process: a later Recovery finds the read end open and only becomes
    // `listening`; if `pipe2` fails, no handler is set and the signals keep their default action.
    if (signalPipe[0] >= 0 || ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    // Parented to the application, so it outlives any Recovery; that is why the callback goes
    // through `listening` instead of capturing one object.
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, onSignal);
    struct sigaction action {};
    action.sa_handler = onTermination;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

} // namespace

// `m_writer` starts as `RecoveryFile::write`; `setWriter` may replace it before any write.
Recovery::Recovery(QWidget *window, Edit &edit, const DocumentState &state, std::function<void(const QString &)> report)
    : QObject(window), m_window(window), m_edit(edit), m_state(state), m_report(std::move(report)),
      m_writer([](const QString &slot, QByteArrayView text, const ByteRanges &fileBytes, const RecoveryFile::Info &info,
                  QString *error, const RecoveryFile::GoOn &goOn) {
          return RecoveryFile::write(slot, text, fileBytes, info, error, goOn);
      })
{
    // Delivers a finished write's outcome back on the window's thread.
    connect(&m_writing, &QFutureWatcherBase::finished, this, &Recovery::takeOutcome);
    bool ok = false;
    // For example, "5000" gives 5 s, while "0", "-1" or text gives 30000.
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
            // Modified turned false, as after a save, means nothing is left to keep, so the slot
            // goes.
            discard();
        }
    });
    // When no slot can be claimed, `m_claimError` keeps the reason; every `prepare` then fails
    // with it and `offer` does nothing.
    m_own = RecoveryFile::Lock::claim(&m_claimError);
    // A text already in the claimed slot at start is not this copy's to overwrite until it is
    // handed over.
    m_ownsText = m_own && !RecoveryFile::hasText(m_own->slot());
    listening = this;
    installSignalPipe([] {
        char number = 0;
        // Drains the non-blocking pipe; if several signals queued up, the last number read is the
        // one passed on.
        while (::read(signalPipe[0], &number, 1) == 1) {}
        if (listening)
            listening->onSignal(number);
    });
}

Recovery::~Recovery()
{
    // A text on its way to the disk is kept whole: this may be the end after a crash of the window.
    m_writing.waitForFinished();
    if (listening == this)
        listening = nullptr;
}

QString Recovery::slot() const
{
    return m_own ? m_own->slot() : QString();
}

void Recovery::tick()
{
    // While an earlier write's outcome is untaken, no second write starts, so at most one worker
    // runs.
    if (!m_changed || !m_edit.isDocumentModified() || m_outcomePending)
        return;
    QString error;
    std::optional<Copy> copy = prepare(&error);
    if (!copy)
        return failed(error);  // tried again at the next tick
    // `m_changed` is cleared only after the copy is taken, so an edit from here on marks it again.
    copy->text = m_edit.utf8Copy();
    m_changed = false;
    startWriting(std::move(*copy));
}

std::optional<Recovery::Copy> Recovery::prepare(QString *error)
{
    if (!m_own) {
        *error = m_claimError;
        return std::nullopt;
    }
    // A text left behind and put off by the user goes aside, to be offered again.
    if (!m_ownsText) {
        // The slot's own unhanded text is moved aside, not overwritten, so the next start can
        // offer it again.
        if (RecoveryFile::hasText(m_own->slot()) && !RecoveryFile::moveAside(m_own->slot())) {
            *error = QStringLiteral("Cannot move the text left behind aside");
            return std::nullopt;
        }
        m_ownsText = true;
    }
    Copy copy;
    copy.slot = m_own->slot();
    copy.fileBytes = m_edit.fileBytes();
    // Empty for an unnamed document; `offer` then shows `DocumentState::unnamed`.
    copy.info.documentPath = m_state.hasFile() ? m_state.currentFile() : QString();
    copy.info.encoding = m_state.encoding();
    copy.info.lineBreak = m_state.lineBreak();
    return copy;
}

void Recovery::startWriting(Copy copy)
{
    // A fresh flag for each write; the worker holds its own share, so it stays valid whatever
    // replaces `m_stop`.
    m_stop = std::make_shared<std::atomic_bool>(false);
    m_outcomePending = true;
    // The writer is captured by value, so a later `setWriter` does not touch a write in progress.
    m_writing.setFuture(QtConcurrent::run([copy = std::move(copy), writer = m_writer, stop = m_stop] {
        Outcome outcome;
        outcome.written = writer(copy.slot, copy.text.view(), copy.fileBytes, copy.info, &outcome.error, [&stop] { return !*stop; });
        return outcome;
    }));
}

void Recovery::finishWriting()
{
    m_writing.waitForFinished();
    takeOutcome();
}

// Clearing `m_outcomePending` makes `takeOutcome` ignore the stopped write's late finish, so its
// result is never reported.
void Recovery::stopWriting()
{
    if (m_stop)
        *m_stop = true;
    m_writing.waitForFinished();
    m_outcomePending = false;
}

void Recovery::takeOutcome()
{
    // A finish reported late, for a write whose outcome was taken already.
    if (!m_outcomePending || !m_writing.future().isFinished())
        return;
    m_outcomePending = false;
    const Outcome outcome = m_writing.result();
    if (outcome.written)
        return;
    // Set again so the next tick retries even without new edits.
    m_changed = true;  // tried again at the next tick
    failed(outcome.error);
}

void Recovery::failed(const QString &error)
{
    // Never cleared, so the user hears of the failure once per run.
    if (m_reported)
        return;
    m_reported = true;
    if (m_report)
        m_report(QStringLiteral("Несохранённый текст не удаётся сохранить для восстановления после сбоя "
                                "в папке \"%1\": %2").arg(RecoveryFile::folder(), error));
}

void Recovery::discard()
{
    // The worker is waited for before any file is removed, so a write in progress cannot bring the
    // files back afterwards.
    m_timer.stop();
    m_changed = false;
    stopWriting();
    // An unhanded text found at start is kept for the next start.
    if (m_own && m_ownsText)
        m_own->removeFiles();
    if (m_restored) {
        m_restored->removeFiles();
        m_restored.reset();
    }
}

// The program ends now: the text as it is, written here, without a copy.
void Recovery::onSignal(int number)
{
    // The text is written here from `utf8View`, without the copy a tick makes, and without a
    // `goOn` test.
    stopWriting();
    QString ignored;  // there is no one to tell while the program ends
    std::optional<Copy> copy = m_edit.isDocumentModified() ? prepare(&ignored) : std::nullopt;
    if (copy)
        m_writer(copy->slot, m_edit.utf8View(), copy->fileBytes, copy->info, &ignored, {});
    // For example, SIGTERM (15) ends with 143 and SIGHUP (1) with 129.
    QCoreApplication::exit(128 + number);
}

void Recovery::offer(const Open &open)
{
    if (!m_own)
        return;
    for (const QString &slot : RecoveryFile::slotsWithText()) {
        // Another slot is offered only when the copy that wrote it is gone.
        std::unique_ptr<RecoveryFile::Lock> lock;
        // Another slot counts only when its lock can be taken, which happens once the copy that
        // wrote it is gone; the own slot needs no lock.
        if (slot != m_own->slot() && !(lock = RecoveryFile::Lock::take(slot)))
            continue;
        // The own slot's text is skipped once it is this copy's own.
        if (!lock && m_ownsText)
            continue;
        const RecoveryFile::Info info = RecoveryFile::info(slot);
        const QString name = info.documentPath.isEmpty() ? DocumentState::unnamed : FileNames::shownName(info.documentPath);
        const QString question = QStringLiteral("Восстановить несохранённый текст документа \"%1\"?").arg(name);
        switch (Messages::askOrLater(m_window, question)) {
        case Messages::Answer::Yes:
            // One text per start: after "Да" the loop ends whether or not `open` succeeds; a
            // restored foreign slot's lock is kept so `discard` removes it later.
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
                // With the left text deleted, the own slot is free for this copy's writes.
                m_own->removeFiles();
                m_ownsText = true;
            }
            break;
        // Put off: nothing is deleted, so every remaining text is offered again at the next start.
        case Messages::Answer::Cancel:
            return;
        }
    }
}
