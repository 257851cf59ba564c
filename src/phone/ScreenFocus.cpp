#include "phone/ScreenFocus.h"

#include "phone/PhoneScreenView.h"

// The arrow goes to the next link or field once it is on the screen; until
// then it scrolls a line, and a focus scrolled out of sight moves to one in sight.
void ScreenFocus::move(int direction)
{
    const phone::Screen &screen = m_runner.agent().screen();
    int target = screen.focused < 0 ? shownFocusable(direction) : screen.focused + direction;
    if (target >= screen.focusables.size() || target < 0)
        target = -1;
    if (target >= 0 && m_view->isFocusableShown(target))
        return focusOn(target);
    if (!m_view->scrollLine(direction)) {
        if (target >= 0)
            focusOn(target);  // the card's end: nothing more to scroll into sight
        return;
    }
    if (screen.focused < 0 || !m_view->isFocusableShown(screen.focused))
        focusOn(shownFocusable(direction));
}

void ScreenFocus::focusOn(int focusable)
{
    if (focusable != m_runner.agent().screen().focused)
        m_runner.press([focusable](phone::PhoneAgent &agent) { agent.focus(focusable); });
}

int ScreenFocus::shownFocusable(int direction) const
{
    const int count = int(m_runner.agent().screen().focusables.size());
    for (int i = 0; i < count; ++i) {
        const int focusable = direction > 0 ? i : count - 1 - i;
        if (m_view->isFocusableShown(focusable))
            return focusable;
    }
    return -1;
}

void ScreenFocus::dropHiddenFirst()
{
    if (!m_cardOpened || !m_view->isVisible())
        return;
    m_cardOpened = false;
    const int focused = m_runner.agent().screen().focused;
    if (focused >= 0 && !m_view->isFocusableShown(focused))
        focusOn(-1);
}

