#pragma once

#include "phone/core/PhoneAgent.h"

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <deque>
#include <memory>
#include <optional>

namespace phone {

// Runs the phone's steps so that the interface thread never waits long for
// one. Each step is tried there first within a small budget of work; one
// that needs more, or must read a file, is run again from the same state
// on a worker thread, and its result is put in place back on the interface
// thread. Steps run in the order given, except that a deck given anew
// (start, reload, restart) takes the place of one given before it that is
// not done yet, stopping it if it runs.
class PhoneRunner : public QObject
{
    Q_OBJECT

public:
    using Step = std::function<void(PhoneAgent &agent)>;
    // What a step may do on the interface thread: a few milliseconds of work.
    static constexpr qint64 kTrialWork = qint64(1) << 18;

    explicit PhoneRunner(PhoneAgent::DeckReader reader = {}, QObject *parent = nullptr);
    ~PhoneRunner() override;

    // The phone after the last step done.
    const PhoneAgent &agent() const { return *m_agent; }
    // A key or a tick of the clock.
    void press(Step step);
    // A deck given anew.
    void give(Step step);
    // Whether a step runs on the worker (the steps given since wait for it).
    bool busy() const { return m_job.has_value(); }
    // The work a step may do on the interface thread; 0 sends every step
    // that does any to the worker.
    void setTrialWork(qint64 units) { m_trialWork = units; }

signals:
    // agent() holds the result of a step.
    void changed();

private:
    struct Pending {
        Step step;
        bool givesDeck = false;
    };
    struct Job {
        quint64 id = 0;
        bool givesDeck = false;
        std::shared_ptr<std::atomic_bool> stop;
    };

    void pump();
    void runOnWorker(Pending pending);
    void finished(quint64 id, const std::shared_ptr<PhoneAgent> &result);

    std::unique_ptr<PhoneAgent> m_agent;
    std::deque<Pending> m_queue;
    std::optional<Job> m_job;  // the step on the worker
    quint64 m_jobs = 0;
    qint64 m_trialWork = kTrialWork;
    QThreadPool m_worker;
};

} // namespace phone
