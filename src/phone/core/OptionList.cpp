/*
 * Keeps the chosen option indexes and the focused option for a select. screen turns each option
 * into a link line whose focus index equals the option's index, so a focus on that screen maps
 * straight to an option.
 */
#include "phone/core/OptionList.h"

#include <algorithm>

namespace phone {

OptionList::OptionList(const Focusable &select) : m_select(select), m_chosen(select.chosen)
{
    // The focus starts on the first chosen option, otherwise on option 0.
    if (!m_chosen.isEmpty())
        m_focused = m_chosen.first();
}

Screen OptionList::screen() const
{
    Screen screen;
    screen.state = Screen::State::Card;
    screen.title = m_select.title.isEmpty() ? QStringLiteral("Выбор") : m_select.title;
    for (int i = 0; i < m_select.options.size(); ++i) {
        const bool marked = m_chosen.contains(i);
        const QString mark = m_select.multiple ? (marked ? QStringLiteral("\u2611 ") : QStringLiteral("\u2610 "))
                                               : (marked ? QStringLiteral("\u25C9 ") : QStringLiteral("\u25CB "));
        Focusable option;
        option.line = i;
        screen.focusables.append(option);
        Item item;
        item.kind = Item::Kind::Link;
        item.text = mark + m_select.options.at(i);
        item.focus = i;
        Line line;
        line.items.append(item);
        screen.lines.append(line);
    }
    // A select without options shows no focus.
    screen.focused = m_select.options.isEmpty() ? -1 : m_focused;
    return screen;
}

void OptionList::focus(int option)
{
    if (option >= 0 && option < m_select.options.size())
        m_focused = option;
}

void OptionList::choose()
{
    if (m_select.options.isEmpty())
        return;
    if (!m_select.multiple) {
        // A single select replaces the choice, so choosing the same option again keeps it chosen.
        m_chosen = {m_focused};
        return;
    }
    if (m_chosen.contains(m_focused))
        m_chosen.removeAll(m_focused);
    else
        m_chosen.append(m_focused);
    // Keeps a multiple choice in ascending order, whatever order the options were toggled in.
    std::sort(m_chosen.begin(), m_chosen.end());
}

} // namespace phone
