#pragma once

#include <sched.h>

// While it lives, the interface thread and Qt's X event reader thread run on
// the one CPU the interface thread is on. Showing or hiding a window makes the
// interface thread wait for some eight X replies in a row and a score of
// events, each read by the reader thread and handed over; with the two on
// different CPUs every hand-over is a wake-up across processors, which in a
// virtual machine cost as much as all the rest of a message box. Afterwards every thread of the program gets
// its CPUs back, also one started meanwhile that inherited the single CPU.
// Does nothing on other platforms or where the program has one CPU anyway.
class XThreadsTogether
{
public:
    XThreadsTogether();
    ~XThreadsTogether();
    XThreadsTogether(const XThreadsTogether &) = delete;
    XThreadsTogether &operator=(const XThreadsTogether &) = delete;

private:
    bool m_active = false;
    cpu_set_t m_before;
    cpu_set_t m_together;
};
