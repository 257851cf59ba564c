#pragma once

#include "phone/core/PhoneRunner.h"

class PhoneScreenView;

// Keeps the phone's focus on what the user can see: the arrows move among
// the links and fields on the screen, the screen scrolls a line when the
// next one is not in sight yet and the focus follows, and a card opens with
// its first link focused only when that link is on the screen.
class ScreenFocus
{
public:
    ScreenFocus(phone::PhoneRunner &runner, PhoneScreenView *view) : m_runner(runner), m_view(view) {}

    // Down (+1) or up (-1).
    void move(int direction);
    // Puts the focus there (-1: nowhere).
    void focusOn(int focusable);
    // The screen was drawn; `opened` when it showed another card.
    void cardShown(bool opened)
    {
        m_cardOpened = m_cardOpened || opened;
        dropHiddenFirst();
    }

private:
    // The first (+1) or last (-1) link or field on the screen now, or -1.
    int shownFocusable(int direction) const;
    void dropHiddenFirst();

    phone::PhoneRunner &m_runner;
    PhoneScreenView *m_view;
    bool m_cardOpened = false;  // a card shown whose focus was not yet checked on a visible screen
};
