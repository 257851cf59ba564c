#pragma once

#include <QString>

// The timer dialog's fields as the user left them.
struct TimerFields {
    QString value;  // the spin box's displayed text
    QString page;   // where to go when the timer expires
};

namespace TimerMarkup {

// A whole card that goes to `page` when its timer expires; three lines, no final break.
QString build(const TimerFields &fields);

} // namespace TimerMarkup
