/*
 * Keeps radio boxes exclusive through a QButtonGroup and runs each box's handler, looked up in a
 * hash, when toggled() reports that box checked.
 */
#include "widgets/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>

RadioGroup::RadioGroup(QObject *parent) : QObject(parent), m_group(new QButtonGroup(this))
{
    m_group->setExclusive(true);
}

void RadioGroup::add(QRadioButton *box, std::function<void()> onChecked)
{
    m_group->addButton(box);
    // A second add() of the same box replaces its handler.
    m_handlers.insert(box, onChecked);
    connect(box, &QRadioButton::toggled, this, [this, box](bool on) {
        if (on)
            if (const auto &handler = m_handlers.value(box))
                handler();
    });
}

void RadioGroup::select(QRadioButton *box)
{
    // Checking a box that is already checked emits no toggled(), so the handler is called
    // directly.
    if (box->isChecked()) {
        if (const auto &handler = m_handlers.value(box))
            handler();
        return;
    }
    box->setChecked(true);  // runs the handler through toggled()
}

QRadioButton *RadioGroup::checked() const
{
    return qobject_cast<QRadioButton *>(m_group->checkedButton());
}
