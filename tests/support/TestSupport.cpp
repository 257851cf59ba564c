/*
 * Watches for modal windows that appear inside the code under test and answers them, and points
 * the per-user folders at a temporary home. Both watchers use poll, which retries every 10 ms
 * through single-shot timers until its check succeeds or the deadline passes; the timers fire
 * inside whatever event loop the modal window runs. ModalAnswer keeps its findings in shared state
 * that the polling lambda also holds.
 */
#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTimer>

namespace TestSupport {

namespace {

// Polls for a modal window, since it appears only inside the code under test.
void poll(const std::function<bool()> &tryOnce, QDeadlineTimer deadline)
{
    if (tryOnce() || deadline.hasExpired())
        return;
    // Each retry copies the check and the deadline into a new timer, so the chain does not depend
    // on the caller's stack frame.
    QTimer::singleShot(10, qApp, [tryOnce, deadline] { poll(tryOnce, deadline); });
}

} // namespace

struct ModalAnswer::State {
    bool seen = false;
    SeenBox box;
};

ModalAnswer::ModalAnswer(QString buttonText, int timeoutMs) : m_state(std::make_shared<State>())
{
    // The lambda holds its own shared_ptr, so results written after the ModalAnswer is gone still
    // land in live memory.
    poll([state = m_state, buttonText] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return false;
        state->seen = true;
        state->box.title = modal->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            state->box.text = box->text();
        QAbstractButton *target = nullptr;
        // Only visible buttons are recorded and can be clicked; when several share the text, the
        // last one found wins.
        for (QAbstractButton *b : modal->findChildren<QAbstractButton *>()) {
            if (!b->isVisible())
                continue;
            state->box.buttons << b->text();
            if (b->text() == buttonText)
                target = b;
        }
        if (target)
            target->click();
        else
            modal->close();
        return true;
    }, QDeadlineTimer(timeoutMs));
}

bool ModalAnswer::seen() const { return m_state->seen; }
const SeenBox &ModalAnswer::box() const { return m_state->box; }

void onNextModal(std::function<void(QWidget *)> action, int timeoutMs)
{
    poll([action] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return false;
        action(modal);
        return true;
    }, QDeadlineTimer(timeoutMs));
}

TempHome::TempHome()
{
    const QString home = m_dir.path();
    // The environment is set here and never restored by this class.
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/.cache")).toUtf8());
}

} // namespace TestSupport
