#pragma once

#include "window/CommandActions.h"
#include "window/StatusPanels.h"

#include <QList>
#include <QMainWindow>

class Edit;
class QLabel;
class QStatusBar;
class QToolBar;
class QWidget;

// What the command controllers may use of the main window: the editor, the
// window as the parent of their dialogs and messages (and the watcher of its
// events), the bars, the status panels and the command actions. Each
// controller is given its own dialogs besides.
struct Workbench {
    QMainWindow *window = nullptr;
    Edit *editor = nullptr;
    QToolBar *generalToolbar = nullptr;
    QToolBar *wmlToolbar = nullptr;
    QStatusBar *statusBar = nullptr;
    QList<QLabel *> panels;  // StatusBar0 to StatusBar4
    CommandActions *actions = nullptr;

    QLabel *panel(StatusPanel which) const { return panels.value(int(which)); }
    QAction *action(const char *name) const { return actions->action(QString::fromLatin1(name)); }
    template<typename Receiver, typename Method>
    void bind(const char *name, Receiver *receiver, Method method) const
    {
        actions->bind(name, receiver, method);
    }
    template<typename Function>
    void bindCall(const char *name, QObject *context, Function function) const
    {
        actions->bindCall(name, context, std::move(function));
    }
};
