#pragma once

#include "phone/core/PhoneScreen.h"

// A select opened as the phone's own list screen: one option a line, the
// focus moving over them, check marks for a multiple select.
namespace phone {

class OptionList
{
public:
    explicit OptionList(const Focusable &select);

    // The list as a screen: the options as links, the focused one focused.
    Screen screen() const;
    const QList<int> &chosen() const { return m_chosen; }
    bool multiple() const { return m_select.multiple; }

    void focus(int option);
    // Marks or unmarks the focused option in a multiple select; picks it
    // alone in a single one.
    void choose();

private:
    Focusable m_select;
    QList<int> m_chosen;
    int m_focused = 0;
};

} // namespace phone
