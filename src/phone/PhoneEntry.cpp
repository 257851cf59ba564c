/*
 * Drives one field entry at a time on top of a PhoneRunner. m_entry holds the input or select
 * being edited and is empty between entries. The key handlers change it and emit changed().
 * finish() ends it and emits ended(), and only after that is the result pressed into the runner's
 * agent as setInput or choose. For inputs, a single-shot tap pause started after a multi-tap key
 * lets keepLetter() fix the letter being picked.
 */
#include "phone/PhoneEntry.h"

#include <QApplication>

PhoneEntry::PhoneEntry(phone::PhoneRunner &runner, QObject *parent) : QObject(parent), m_runner(runner)
{
    m_tapPause.setSingleShot(true);
    m_tapPause.setInterval(kTapPauseMs);
    connect(&m_tapPause, &QTimer::timeout, this, &PhoneEntry::keepLetter);
}

void PhoneEntry::start(int focusable)
{
    // emplace replaces an entry already in progress without emitting ended().
    m_entry.emplace(m_runner.agent().screen(), focusable);
    emit changed();
}

phone::Screen PhoneEntry::screen() const
{
    // While an entry lasts, the screen shown is derived from the agent's screen. Otherwise the
    // agent's screen shows as it is.
    return m_entry ? m_entry->screen(m_runner.agent().screen()) : m_runner.agent().screen();
}

QString PhoneEntry::modeName() const
{
    return isInput() ? phone::modeName(m_entry->typing()->mode()) : QString();
}

QString PhoneEntry::leftLabel() const
{
    return isInput() ? QStringLiteral("ОК") : QStringLiteral("Выбор");
}

QString PhoneEntry::rightLabel() const
{
    return isInput() ? QStringLiteral("Стереть") : QStringLiteral("Назад");
}

void PhoneEntry::move(int direction)
{
    if (!m_entry || isInput())
        return;
    phone::OptionList *list = m_entry->list();
    list->focus(list->screen().focused + direction);
    emit changed();
}

void PhoneEntry::ok()
{
    if (!m_entry)
        return;
    if (!isInput()) {
        phone::OptionList *list = m_entry->list();
        list->choose();
        // A multiple select stays open so more options can be marked. A single select commits at
        // once.
        if (list->multiple())
            return emit changed();
        return chooseListed();
    }
    const int field = m_entry->field();
    // The field and value are read before finish() destroys the entry, and the lambda keeps its
    // own copies.
    const QString value = m_entry->typing()->finished();
    if (!phone::inputAccepts(m_runner.agent().screen().focusables.value(field), value))
        return QApplication::beep();  // the format or emptyok wants more
    finish();
    m_runner.press([field, value](phone::PhoneAgent &agent) { agent.setInput(field, value); });
}

void PhoneEntry::erase()
{
    if (!isInput())
        return right();
    phone::InputTyping *typing = m_entry->typing();
    if (typing->value().isEmpty())
        return cancel();  // C on nothing leaves the field
    typing->erase();
    emit changed();
}

void PhoneEntry::right()
{
    // erase() sends a list back here and this sends an input to erase(), so the isInput() checks
    // keep the two from looping.
    if (isInput())
        return erase();
    if (m_entry && m_entry->list()->multiple())
        return chooseListed();  // the marks made stay
    cancel();
}

void PhoneEntry::cancel()
{
    if (m_entry)
        finish();
}

void PhoneEntry::pressKey(QChar key)
{
    if (!isInput())
        return;
    if (!m_entry->typing()->pressKey(key))
        QApplication::beep();
    // Every key press while picking restarts the pause, so a letter stays only after a full second
    // without keys.
    if (m_entry->typing()->picking())
        m_tapPause.start();
    emit changed();
}

bool PhoneEntry::type(const QString &text)
{
    if (!isInput())
        return false;
    bool taken = false;
    for (const QChar c : text) {
        if (c.isPrint())
            taken = m_entry->typing()->type(c) || taken;
    }
    if (!taken)
        QApplication::beep();
    emit changed();
    return taken;
}

void PhoneEntry::keepLetter()
{
    m_tapPause.stop();
    if (!isInput() || !m_entry->typing()->picking())
        return;
    m_entry->typing()->keep();
    emit changed();
}

void PhoneEntry::chooseListed()
{
    const int field = m_entry->field();
    const QList<int> chosen = m_entry->list()->chosen();
    finish();
    m_runner.press([field, chosen](phone::PhoneAgent &agent) { agent.choose(field, chosen); });
}

void PhoneEntry::finish()
{
    // Stopping the pause keeps a pending timeout from reaching keepLetter() after the entry is
    // gone.
    m_tapPause.stop();
    m_entry.reset();
    emit ended();
}
