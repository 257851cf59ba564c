/*
 * Meters form a per-thread stack through t_current. Each constructor pushes itself and each
 * destructor pops back to the outer one. The static checks act only on the innermost meter, and do
 * nothing on a thread with none.
 */
#include "phone/core/StepMeter.h"

namespace phone {

namespace {

thread_local StepMeter *t_current = nullptr;

} // namespace

StepMeter::StepMeter(const WorkLimit &limit) : m_limit(limit), m_outer(t_current)
{
    t_current = this;
}

StepMeter::~StepMeter() { t_current = m_outer; }

void StepMeter::spend(qint64 units)
{
    StepMeter *meter = t_current;
    if (!meter)
        return;
    meter->m_spent += units;
    // The stop flag is read before the budget is checked, so a stop request reports Stopped even
    // when the budget is also spent.
    if (meter->m_limit.stop && meter->m_limit.stop->load(std::memory_order_relaxed))
        throw StepStopped{StepStopped::Why::Stopped};
    if (meter->m_spent > meter->m_limit.budget)
        throw StepStopped{StepStopped::Why::Budget};
}

void StepMeter::readingFile()
{
    if (t_current && t_current->m_limit.trial)
        throw StepStopped{StepStopped::Why::Files};
}

} // namespace phone
