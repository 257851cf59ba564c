/*
 * Starts the entry as an InputTyping for an input focusable or as an OptionList for any other one,
 * and builds the screen meanwhile from whichever of the two was set; the constructor sets exactly
 * one.
 */
#include "phone/core/FieldEntry.h"

namespace phone {

FieldEntry::FieldEntry(const Screen &card, int field) : m_field(field)
{
    const Focusable &focusable = card.focusables.at(field);
    if (focusable.kind == Focusable::Kind::Input)
        m_typing.emplace(focusable);
    else
        m_list.emplace(focusable);
}

Screen FieldEntry::screen(const Screen &card) const
{
    if (m_list)
        return m_list->screen();
    Screen screen = card;
    screen.focused = m_field;
    for (Line &line : screen.lines) {
        for (Item &item : line.items) {
            // Only the input item tied to this field gets the caret; other inputs keep the card's
            // text.
            if (item.kind == Item::Kind::Input && item.focus == m_field)
                item.text = m_typing->shown() + u'|';
        }
    }
    return screen;
}

} // namespace phone
