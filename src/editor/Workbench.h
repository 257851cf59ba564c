#pragma once

#include "editor/CommandActions.h"

#include <QList>
#include <QMainWindow>

class Edit;
class QLabel;
class QStatusBar;
class QToolBar;
class QWidget;
class TViewW;
class TTimer;
class TSim;
class TPicture;
class TInfoFile;
class TGipers;
class TField;
class TEvents;
class TButtonV;
class TComBox;
class TAbout;
class TsError;
class TLine;
class TTable;

// The dialogs of the program, created once each after the main window.
struct Forms {
    TViewW *viewW = nullptr;
    TTimer *timer = nullptr;
    TSim *sim = nullptr;
    TPicture *picture = nullptr;
    TInfoFile *infoFile = nullptr;
    TGipers *gipers = nullptr;
    TField *field = nullptr;
    TEvents *events = nullptr;
    TButtonV *buttonV = nullptr;
    TComBox *comBox = nullptr;
    TAbout *about = nullptr;
    TsError *sError = nullptr;
    TLine *line = nullptr;
    TTable *table = nullptr;
};

// What the command controllers may use of the main window: the editor, the
// window as the parent of their dialogs and messages (and the watcher of its
// events), the bars, the status panels, the forms and the command actions.
struct Workbench {
    QMainWindow *window = nullptr;
    Edit *editor = nullptr;
    QToolBar *generalToolbar = nullptr;
    QToolBar *wmlToolbar = nullptr;
    QStatusBar *statusBar = nullptr;
    QList<QLabel *> panels;  // StatusBar0 to StatusBar4
    CommandActions *actions = nullptr;
    const Forms *forms = nullptr;

    QLabel *panel(int index) const { return panels.value(index); }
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
