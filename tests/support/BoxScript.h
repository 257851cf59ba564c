#pragma once

#include "TestSupport.h"

#include <QList>
#include <QStringList>

#include <memory>

class QTimer;

namespace TestSupport {

// Answers the modal boxes that appear while it lives, in order, each by the
// text of the button to press, and records every box it saw. A box beyond
// the script is closed, so a test sees it instead of hanging. It stops
// looking when destroyed, so it never answers a later test's box.
class BoxScript
{
public:
    explicit BoxScript(QStringList buttons = {});
    ~BoxScript();
    BoxScript(const BoxScript &) = delete;
    BoxScript &operator=(const BoxScript &) = delete;

    const QList<SeenBox> &seen() const;
    // The texts of the boxes seen, in order.
    QStringList texts() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
    std::unique_ptr<QTimer> m_timer;
};

} // namespace TestSupport
