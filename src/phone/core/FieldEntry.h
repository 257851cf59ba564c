#pragma once

#include "phone/core/InputTyping.h"
#include "phone/core/OptionList.h"

#include <optional>

// An input or a select being filled in on the phone's screen: what the
// screen shows meanwhile, and the keys' meaning until the entry ends.
namespace phone {

class FieldEntry
{
public:
    // Starts on the card's focusable `field`, an input or a select.
    FieldEntry(const Screen &card, int field);

    int field() const { return m_field; }
    bool isInput() const { return m_typing.has_value(); }
    InputTyping *typing() { return m_typing ? &*m_typing : nullptr; }
    const InputTyping *typing() const { return m_typing ? &*m_typing : nullptr; }
    OptionList *list() { return m_list ? &*m_list : nullptr; }
    const OptionList *list() const { return m_list ? &*m_list : nullptr; }

    // The screen meanwhile: the card with the input's value as typed so far
    // and a caret, or the select's list.
    Screen screen(const Screen &card) const;

private:
    int m_field;
    std::optional<InputTyping> m_typing;
    std::optional<OptionList> m_list;
};

} // namespace phone
