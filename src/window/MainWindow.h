#pragma once

#include "window/CommandActions.h"
#include "window/CommandTable.h"
#include "window/StatusPanels.h"

#include <QMainWindow>
#include <span>

class Edit;
class QLabel;
class QMenu;
class QToolBar;

// The main window: menus, toolbars, the editor, its popup menu and the status
// panels, built from the command table. It knows no command's handler: the
// controllers bind themselves to its actions.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    Edit *editor() const { return m_edit; }
    // A command's action by its object name (menu item, toolbar button or popup item).
    QAction *action(const QString &name) const { return m_actions.action(name); }
    CommandActions &actions() { return m_actions; }
    // Names of the menu items that have a handler.
    const QSet<QString> &boundCommands() const { return m_actions.bound(); }
    QMenu *popupMenu() const { return m_popup; }
    QToolBar *generalToolbar() const { return m_generalBar; }
    QToolBar *wmlToolbar() const { return m_wmlBar; }
    // StatusBar0 to StatusBar4.
    QLabel *panel(StatusPanel which) const { return m_panels.value(int(which)); }

    // Writes the status panels, for the controllers that fill them.
    PanelWriter panelWriter() const;

    QMenu *createPopupMenu() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildMenus();
    void keepColoursWhenInactive();
    void buildToolbar(QToolBar *bar, std::span<const CommandTable::ButtonRow> rows, int lastDividerWidth);
    void buildPopup();
    void buildStatusBar();
    QAction *makeTwin(const QString &name, const QString &text, const QString &twinName, unsigned flags);

    Edit *m_edit = nullptr;
    QMenu *m_popup = nullptr;
    QToolBar *m_generalBar = nullptr;
    QToolBar *m_wmlBar = nullptr;
    QList<QLabel *> m_panels;
    CommandActions m_actions;
    bool m_centred = false;
};
