#pragma once

#include "phone/core/Limits.h"
#include "phone/core/Variables.h"

#include <algorithm>

// What a card being drawn may still put on its screen (kLargestScreen): the
// characters it shows or keeps for its fields, and for what costs the window
// about as much to lay out as that many characters of words, a line, a run,
// a field, a table cell or a picture. Past it the card is cut.
namespace phone {

class ScreenBudget
{
public:
    static constexpr qsizetype kLineCost = 32;
    static constexpr qsizetype kItemCost = 24;  // a run of another style or kind
    static constexpr qsizetype kFocusableCost = 48;
    static constexpr qsizetype kCellCost = 256;
    static constexpr qsizetype kPictureCost = 4096;  // read and scaled by the window too: 16 a screen at most

    explicit ScreenBudget(const Variables &variables) : m_vars(variables) {}

    // A text from the deck with its variables, as much as there is room for.
    QString shown(const QString &raw)
    {
        const QString text = substitute(raw, m_vars, Context::Text, left());
        spend(text.size());
        return text;
    }

    // A text shown as it is, as much as there is room for.
    QString kept(const QString &text)
    {
        const QString shown = cutText(text, left());
        spend(shown.size());
        return shown;
    }

    // A value that only sets something (align, columns, a key's name): it needs no more.
    QString setting(const QString &raw) const
    {
        constexpr qsizetype kLongestSetting = 256;
        return substitute(raw, m_vars, Context::Text, kLongestSetting);
    }

    void spend(qsizetype cost) { m_room -= cost; }
    bool full() const { return m_room <= 0; }
    qsizetype left() const { return std::max<qsizetype>(m_room, 0); }

private:
    const Variables &m_vars;
    qsizetype m_room = kLargestScreen;
};

} // namespace phone
