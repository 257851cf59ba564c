/*
 * Keeps an input's value while it is typed, consulting the format at the position of the next
 * character. Literals are inserted ahead of that character, the keypad's candidates are
 * case-adjusted and filtered, and maxlength caps the length. The tap key and tap index track a
 * multi-tap letter still being picked at the value's end; every other action calls keep to fix
 * that letter.
 */
#include "phone/core/InputTyping.h"

#include "phone/core/InputFormat.h"

namespace phone {

InputTyping::InputTyping(const Focusable &input) : m_input(input), m_value(input.value) {}

QString InputTyping::shown() const
{
    if (!m_input.password)
        return m_value;
    // A password shows stars, except that the letter still being picked stays visible.
    QString stars(m_value.size(), u'*');
    if (picking() && !m_value.isEmpty())
        stars.back() = m_value.back();
    return stars;
}

TypingMode InputTyping::mode() const
{
    // While picking, the next character goes where the picked one stands. The loop ends because
    // only fixed steps can be literal.
    qsizetype at = picking() ? m_value.size() - 1 : m_value.size();
    while (formatSlot(m_input.format, at).kind == FormatSlot::Kind::Literal)
        ++at;  // the phone puts those in: the next character is typed after them
    return formatSlot(m_input.format, at).digitsOnly() ? TypingMode::Digits : m_mode;
}

bool InputTyping::takes(qsizetype at, QChar c) const
{
    if (m_input.maxLength > 0 && at >= m_input.maxLength)
        return false;
    return formatTakes(m_input.format, at, c);
}

QString InputTyping::candidates(QChar key, qsizetype at) const
{
    const FormatSlot slot = formatSlot(m_input.format, at);
    const TypingMode mode = slot.digitsOnly() ? TypingMode::Digits : m_mode;
    QString out;
    for (QChar c : keyLetters(key, mode)) {
        if (slot.upper())
            c = c.toUpper();
        else if (slot.lower())
            c = c.toLower();
        // Each character is listed once, so the tap cycle never repeats one.
        if (takes(at, c) && !out.contains(c))
            out += c;
    }
    return out;
}

void InputTyping::putLiterals()
{
    for (FormatSlot slot = formatSlot(m_input.format, m_value.size()); slot.kind == FormatSlot::Kind::Literal;
         slot = formatSlot(m_input.format, m_value.size())) {
        if (!takes(m_value.size(), slot.literal))
            return;
        m_value += slot.literal;
    }
}

bool InputTyping::pressKey(QChar key)
{
    if (key == u'#') {
        keep();
        m_mode = nextMode(m_mode);
        return true;
    }
    // Example: key 2 in Lat without a format gives "abc2"; repeated presses give a, b, c, 2, and
    // then a again through the modulo.
    if (picking() && key == m_tapKey) {
        const QString choices = candidates(key, m_value.size() - 1);
        m_tapIndex = (m_tapIndex + 1) % int(choices.size());
        m_value.back() = choices.at(m_tapIndex);
        return true;
    }
    keep();
    const qsizetype before = m_value.size();
    putLiterals();
    const QString choices = candidates(key, m_value.size());
    if (choices.isEmpty()) {
        m_value.truncate(before);  // nothing typed: the literals wait too
        return false;
    }
    m_value += choices.front();
    // A single candidate, as in 123 mode, is final at once, so picking starts only when there is a
    // choice.
    if (choices.size() > 1) {
        m_tapKey = key;
        m_tapIndex = 0;
    }
    return true;
}

bool InputTyping::type(QChar c)
{
    keep();
    const qsizetype before = m_value.size();
    putLiterals();
    const qsizetype at = m_value.size();
    // Typing a where the format asks for A gives A: the character is tried as typed, then in upper
    // case, then in lower case.
    for (QChar form : {c, c.toUpper(), c.toLower()}) {
        if (takes(at, form)) {
            m_value += form;
            return true;
        }
    }
    m_value.truncate(before);
    return false;
}

void InputTyping::erase()
{
    keep();
    if (m_value.isEmpty())
        return;
    // Example with "NNN\-NNNN" and value "123-4": erase leaves "123-", then drops the literal '-'
    // to leave "123".
    m_value.chop(1);
    // The literals the phone put before that character go with it.
    while (!m_value.isEmpty() && formatSlot(m_input.format, m_value.size() - 1).kind == FormatSlot::Kind::Literal)
        m_value.chop(1);
}

void InputTyping::keep()
{
    m_tapKey = QChar();
    m_tapIndex = 0;
}

QString InputTyping::finished() const
{
    // Works on a copy, so reading the finished value leaves an ongoing pick and the value itself
    // untouched.
    InputTyping rest(*this);
    rest.keep();
    rest.putLiterals();
    return rest.m_value;
}

} // namespace phone
