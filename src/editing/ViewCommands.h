#pragma once

#include "window/CommandActions.h"

class Edit;
class QStatusBar;
class QToolBar;
class QWidget;

#include <QObject>

// The view switches for the two toolbars and the status bar, and the editor font.
class ViewCommands : public QObject
{
    Q_OBJECT

public:
    // The bars the view switches show and hide.
    struct Bars {
        QToolBar *generalToolbar = nullptr;
        QToolBar *wmlToolbar = nullptr;
        QStatusBar *statusBar = nullptr;
    };
    ViewCommands(QWidget *mainWindow, Edit &editor, CommandActions &actions, const Bars &bars);

    void toggleGeneralToolbar();
    void toggleWmlToolbar();
    void toggleStatusBar();
    // The font dialog, starting from the editor's font; only confirming changes it.
    void chooseFont();

private:
    QWidget *m_mainWindow;
    Edit *m_editor;
    Bars m_bars;
};
