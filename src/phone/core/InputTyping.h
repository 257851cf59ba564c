#pragma once

#include "phone/core/KeypadLetters.h"
#include "phone/core/PhoneScreen.h"

#include <QString>

// An input edited on the phone's screen: keys of the computer's keyboard,
// or multi-tap on the keypad (the same key again picks the next letter,
// another key or a pause keeps it). The format leads: where it takes only
// digits the keypad types digits, its literal characters are put in by the
// phone before the next character, letters take the case it asks, and
// nothing past it or past maxlength is taken.
namespace phone {

class InputTyping
{
public:
    explicit InputTyping(const Focusable &input);

    const QString &value() const { return m_value; }
    // The value as the screen shows it: a password's characters as "*",
    // but for the one still being picked.
    QString shown() const;
    // The mode the keypad types in now: 123 where the format takes only digits.
    TypingMode mode() const;
    // Whether the last character is still being picked by pressing its key again.
    bool picking() const { return !m_tapKey.isNull(); }

    // A keypad key: "#" switches the mode, the others type. False when the
    // input takes nothing from it here.
    bool pressKey(QChar key);
    // A character from the computer's keyboard; false when it is not taken.
    bool type(QChar c);
    // C: the last character goes, with the literals the phone put before it.
    void erase();
    // The pause after a key: the character picked stays.
    void keep();
    // The value as it is sent: with the literals the format still puts at its end.
    QString finished() const;

private:
    // The candidates a key gives at position `at`, in the case the format asks.
    QString candidates(QChar key, qsizetype at) const;
    bool takes(qsizetype at, QChar c) const;
    // The format's literals due before the next character.
    void putLiterals();

    Focusable m_input;
    QString m_value;
    TypingMode m_mode = TypingMode::Cyrillic;
    QChar m_tapKey;     // the key being pressed again, null when none
    int m_tapIndex = 0;
};

} // namespace phone
