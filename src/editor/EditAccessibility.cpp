#include "editor/EditAccessibility.h"

#include "editor/Edit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>

namespace EditAccessibility {

namespace {

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    // Null lets the next class up, QsciScintillaBase, give QScintilla's interface.
    if (className != QLatin1String("Edit") || !object || !object->isWidgetType() || QAccessible::isActive())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::EditableText);
}

// Interfaces are cached per widget: drop the plain ones when an assistive technology arrives.
class Observer : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        for (QWidget *widget : QApplication::allWidgets()) {
            if (!qobject_cast<Edit *>(widget))
                continue;
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget)) {
                if (!iface->textInterface())
                    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
            }
        }
    }
};

} // namespace

void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
    static Observer observer;
    QAccessible::installActivationObserver(&observer);
}

} // namespace EditAccessibility
