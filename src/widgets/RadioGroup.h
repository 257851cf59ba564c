#pragma once

#include <QHash>
#include <QObject>

#include <functional>

class QButtonGroup;
class QRadioButton;

// Radio boxes that exclude each other. A box's handler runs whenever the box
// becomes checked, by the user or by code, and also when code checks a box
// that was checked already; the box that loses its check runs nothing.
class RadioGroup : public QObject
{
    Q_OBJECT

public:
    explicit RadioGroup(QObject *parent = nullptr);

    void add(QRadioButton *box, std::function<void()> onChecked = {});
    // Checks `box` from code and runs its handler, even when it was checked already.
    void select(QRadioButton *box);
    QRadioButton *checked() const;

private:
    QButtonGroup *m_group;
    QHash<QRadioButton *, std::function<void()>> m_handlers;
};
