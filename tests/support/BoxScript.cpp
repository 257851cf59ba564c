/*
 * Polls every 10 ms for the active modal widget and answers each new one with the next scripted
 * button text. For each box it records the title, the message text and the visible buttons. State
 * lives behind a pointer the timer's lambda holds, and the timer is declared after it, so the
 * timer is destroyed first.
 */
#include "BoxScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace TestSupport {

struct BoxScript::State {
    QStringList buttons;
    QList<SeenBox> seen;
    QPointer<QWidget> last;
};

BoxScript::BoxScript(QStringList buttons) : m_state(std::make_unique<State>()), m_timer(std::make_unique<QTimer>())
{
    m_state->buttons = std::move(buttons);
    State *state = m_state.get();
    QObject::connect(m_timer.get(), &QTimer::timeout, [state] {
        QWidget *modal = QApplication::activeModalWidget();
        // `last` is a QPointer, so it turns null when its box is destroyed. A later box at the
        // same address then still counts as new, while a box that is still open is not answered
        // twice.
        if (!modal || !modal->isVisible() || modal == state->last)
            return;
        state->last = modal;
        SeenBox box;
        box.title = modal->windowTitle();
        if (auto *message = qobject_cast<QMessageBox *>(modal))
            box.text = message->text();
        // Every box uses up one entry even when no button matches; once the script is used up,
        // `wanted` is empty and the box is closed.
        const QString wanted = state->buttons.isEmpty() ? QString() : state->buttons.takeFirst();
        QAbstractButton *target = nullptr;
        for (QAbstractButton *b : modal->findChildren<QAbstractButton *>()) {
            if (!b->isVisible())
                continue;
            box.buttons << b->text();
            if (!wanted.isEmpty() && b->text() == wanted)
                target = b;
        }
        state->seen << box;
        if (target)
            target->click();
        else
            modal->close();
    });
    m_timer->start(10);
}

// Defined here, where State is complete, since unique_ptr must be able to delete it.
BoxScript::~BoxScript() = default;

const QList<SeenBox> &BoxScript::seen() const
{
    return m_state->seen;
}

QStringList BoxScript::texts() const
{
    QStringList texts;
    for (const SeenBox &box : m_state->seen)
        texts << box.text;
    return texts;
}

} // namespace TestSupport
