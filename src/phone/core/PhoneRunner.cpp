/*
 * Drives the agent from a queue of pending steps. pump tries each step on the interface thread
 * under the trial limit. A step that stops there is run again on a copy of the agent on the single
 * worker thread, and the queue waits behind that one job. finished puts the copy in place and
 * pumps again. Job ids let finished ignore a result whose job a newer deck replaced.
 */
#include "phone/core/PhoneRunner.h"

#include <algorithm>

namespace phone {

PhoneRunner::PhoneRunner(PhoneAgent::DeckReader reader, QObject *parent)
    : QObject(parent), m_agent(std::make_unique<PhoneAgent>(std::move(reader)))
{
    m_worker.setMaxThreadCount(1);
    m_worker.setExpiryTimeout(-1);  // one thread, kept for the next step
}

PhoneRunner::~PhoneRunner()
{
    // Asks a running step to stop, so waitForDone does not wait out its whole budget; clear drops
    // work not yet started.
    if (m_job)
        m_job->stop->store(true);
    m_worker.clear();
    m_worker.waitForDone();
}

void PhoneRunner::press(Step step)
{
    m_queue.push_back({std::move(step), false});
    pump();
}

void PhoneRunner::give(Step step)
{
    // Only the newest deck counts: earlier deck steps still queued are dropped, while key steps
    // keep their places.
    std::erase_if(m_queue, [](const Pending &pending) { return pending.givesDeck; });
    m_queue.push_back({std::move(step), true});
    if (m_job && m_job->givesDeck) {
        m_job->stop->store(true);  // its result is never put in place
        // With m_job empty, pump may go on at once, and the old job's id no longer matches when it
        // finishes.
        m_job.reset();
    }
    pump();
}

void PhoneRunner::pump()
{
    while (!m_job && !m_queue.empty()) {
        Pending next = std::move(m_queue.front());
        m_queue.pop_front();
        // A trial reads no files and only gives up past its budget, leaving the agent's state as
        // it was.
        m_agent->setWorkLimit({m_trialWork, true, nullptr});
        next.step(*m_agent);
        if (m_agent->stopped())
            runOnWorker(std::move(next));  // the state is as before the trial
        else
            emit changed();
    }
}

void PhoneRunner::runOnWorker(Pending pending)
{
    // The id grows with each job, so a late result of a replaced job is told apart in finished.
    const Job job{++m_jobs, pending.givesDeck, std::make_shared<std::atomic_bool>(false)};
    m_job = job;
    // The worker changes only this copy; the agent keeps showing the last step done until the
    // result comes back.
    auto copy = std::make_shared<PhoneAgent>(*m_agent);
    copy->setWorkLimit({kMostWork, false, job.stop.get()});
    m_worker.start([this, job, copy, step = std::move(pending.step)] {
        step(*copy);
        // Queued to this object's thread; the lambda holds the copy alive until finished takes it.
        QMetaObject::invokeMethod(this, [this, id = job.id, copy] { finished(id, copy); }, Qt::QueuedConnection);
    });
}

void PhoneRunner::finished(quint64 id, const std::shared_ptr<PhoneAgent> &result)
{
    if (!m_job || m_job->id != id)
        return;  // a deck given since took its place
    m_job.reset();
    // A result that still reports a stop is not put in place, so the agent stays as before the
    // step.
    if (!result->stopped()) {
        *m_agent = *result;
        emit changed();
    }
    pump();
}

} // namespace phone
