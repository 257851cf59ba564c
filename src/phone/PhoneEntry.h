#pragma once

#include "phone/core/FieldEntry.h"
#include "phone/core/PhoneRunner.h"

#include <QObject>
#include <QTimer>

#include <optional>

// The phone filling in an input or a select on its own screen, in place of
// the card's keys while it lasts: the keypad types by multi-tap, the keyboard
// types as itself, the left key ("ОК" or "Выбор") takes the entry or the
// option, C ("Стереть") deletes, a select's "Назад" leaves its list.
class PhoneEntry : public QObject
{
    Q_OBJECT

public:
    // The pause after which the letter being picked stays.
    static constexpr int kTapPauseMs = 1000;

    explicit PhoneEntry(phone::PhoneRunner &runner, QObject *parent = nullptr);

    bool active() const { return m_entry.has_value(); }
    bool isInput() const { return m_entry && m_entry->isInput(); }
    // Starts on the current card's input or select.
    void start(int focusable);
    // What the screen shows meanwhile.
    phone::Screen screen() const;
    // The typing mode's name for the indicator; empty for a list.
    QString modeName() const;
    QString leftLabel() const;
    QString rightLabel() const;
    const QTimer &tapPause() const { return m_tapPause; }

    void move(int direction);
    void ok();       // the left key, Enter
    void erase();    // C, Backspace
    void right();    // the right key
    void cancel();   // Escape: the field as it was
    void pressKey(QChar key);
    // Text from the computer's keyboard; false when none of it was taken.
    bool type(const QString &text);
    // The pause after a keypad key: the letter picked stays.
    void keepLetter();

signals:
    // The screen or the keys' labels changed.
    void changed();
    // The entry ended (taken or not).
    void ended();

private:
    void finish();
    void chooseListed();

    phone::PhoneRunner &m_runner;
    std::optional<phone::FieldEntry> m_entry;
    QTimer m_tapPause;
};
