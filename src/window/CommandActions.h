#pragma once

#include <QAction>
#include <QHash>
#include <QSet>
#include <QString>

#include <utility>

// The window's commands by object name (menu items, toolbar buttons, popup
// items), and which of them have a handler.
class CommandActions
{
public:
    void add(const QString &name, QAction *action) { m_actions.insert(name, action); }
    QAction *action(const QString &name) const { return m_actions.value(name); }
    QAction *action(const char *name) const { return action(QString::fromLatin1(name)); }

    // Connects a menu item to its handler.
    template<typename Receiver, typename Method>
    void bind(const char *name, Receiver *receiver, Method method)
    {
        const QString key = QString::fromLatin1(name);
        QObject::connect(action(key), &QAction::triggered, receiver, [receiver, method] { (receiver->*method)(); });
        m_bound.insert(key);
    }
    // Connects a menu item to a function run in `context`.
    template<typename Function>
    void bindCall(const char *name, QObject *context, Function function)
    {
        const QString key = QString::fromLatin1(name);
        QObject::connect(action(key), &QAction::triggered, context, std::move(function));
        m_bound.insert(key);
    }
    // Names of the menu items that have a handler.
    const QSet<QString> &bound() const { return m_bound; }

private:
    QHash<QString, QAction *> m_actions;
    QSet<QString> m_bound;
};
