#pragma once

#include <QtGlobal>

#include <atomic>

// What one step of the phone (a key, a tick of the clock, a deck given) may
// cost. Its work is counted in rough units, about one a character
// substituted, drawn or read, and the step stops when it has spent its
// budget, when it must read a file where it may not, or when another thread
// tells it to stop. The user agent then puts its state back as it was.
namespace phone {

// Far more than any deck a phone takes needs, and still a second or two.
inline constexpr qint64 kMostWork = qint64(1) << 26;

struct WorkLimit {
    qint64 budget = kMostWork;
    // A trial on the interface thread: it reads no files, and past its
    // budget it only gives up, so that the step can run again on a worker.
    bool trial = false;
    const std::atomic_bool *stop = nullptr;  // set by another thread: stop now
};

// Thrown where a step cannot go on; the user agent catches it.
struct StepStopped {
    enum class Why { Budget, Files, Stopped };
    Why why;
};

// Counts the work of the step that runs on this thread while it exists.
class StepMeter
{
public:
    explicit StepMeter(const WorkLimit &limit);
    ~StepMeter();
    StepMeter(const StepMeter &) = delete;
    StepMeter &operator=(const StepMeter &) = delete;

    qint64 spent() const { return m_spent; }

    // Counts work of the current step (none runs: nothing happens); throws
    // StepStopped past its budget or when it is told to stop.
    static void spend(qint64 units);
    // Throws StepStopped when the current step may not read files.
    static void readingFile();

private:
    WorkLimit m_limit;
    qint64 m_spent = 0;
    StepMeter *m_outer;
};

} // namespace phone
