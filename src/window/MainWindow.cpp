/*
 * Builds the main window from the command tables and registers every menu item, toolbar button and
 * popup item in m_actions under its object name. The constructor creates the editor, then the
 * menus, then the toolbars and the popup. That order matters because makeTwin finds a button's or
 * popup item's twin by name, so the twin must already be registered. A twin forwards its triggers
 * to its menu item and copies that item's enabled state and check mark whenever the item changes.
 * The status labels are collected into m_panels, which panelWriter copies, and showEvent centres
 * the window on its first show only.
 */
#include "window/MainWindow.h"

#include "editor/Edit.h"
#include "platform/IconTheme.h"
#include "window/CommandIds.h"
#include "window/StatusPanels.h"
#include "wml/core/Skeletons.h"

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QToolBar>

using namespace CommandTable;

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TMain"));
    setWindowTitle(QStringLiteral("Tavrena 0.6 Pro"));
    IconTheme::ensure();
    setAcceptDrops(true);
    keepColoursWhenInactive();

    m_edit = new Edit(this);
    setCentralWidget(m_edit);
    m_edit->setWholeText(Skeletons::startupDocument());

    // Menus come first: the toolbar titles below and every twin lookup in makeTwin go through
    // action(), which finds only what buildMenus has registered.
    buildMenus();
    // Titled like their items under "Вид".
    m_generalBar = addToolBar(action(QString::fromLatin1(CommandId::ShowToolbar))->text());
    m_generalBar->setObjectName(QStringLiteral("bsSkinToolBar1"));
    // The last argument is the width of a divider that ends the row list: 8 here, the same as any
    // other divider, but 10 on the WML bar.
    buildToolbar(m_generalBar, CommandTable::generalToolbar(), 8);
    // Starts a new toolbar row, so the WML bar sits below the general bar instead of beside it.
    addToolBarBreak();
    m_wmlBar = addToolBar(action(QString::fromLatin1(CommandId::ShowWmlToolbar))->text());
    m_wmlBar->setObjectName(QStringLiteral("bsSkinToolBar2"));
    buildToolbar(m_wmlBar, CommandTable::wmlToolbar(), 10);
    buildPopup();
    buildStatusBar();

    // The initial size only; showEvent then centres the window on its screen.
    resize(723, 512);
}

MainWindow::~MainWindow() = default;

PanelWriter MainWindow::panelWriter() const
{
    // The lambda holds its own copy of the label list as it is now. The constructor has already
    // run buildStatusBar, so any writer made after construction sees all five panels.
    return [panels = m_panels](StatusPanel which, const QString &text) { panels.value(int(which))->setText(text); };
}

void MainWindow::buildMenus()
{
    // Holds the top menus and then each submenu as its row is met, so a row must come after the
    // row of the menu or submenu it belongs to.
    QHash<QString, QMenu *> menusByName;
    for (const MenuRow &row : menus()) {
        QMenu *menu = menuBar()->addMenu(QString::fromUtf8(row.caption));
        menu->setObjectName(QString::fromLatin1(row.name));
        menu->menuAction()->setObjectName(menu->objectName());
        menusByName.insert(menu->objectName(), menu);
    }
    menuBar()->setObjectName(QStringLiteral("bsSkinMainMenuBar1"));
    for (const MenuRow &row : menuItems()) {
        QMenu *parentMenu = menusByName.value(QString::fromLatin1(row.parent));
        const QString name = QString::fromLatin1(row.name);
        QAction *item = nullptr;
        // Submenu is tested before Separator, so a row with both flags becomes a submenu.
        if (row.flags & Submenu) {
            QMenu *sub = parentMenu->addMenu(QString::fromUtf8(row.caption));
            sub->setObjectName(name);
            menusByName.insert(name, sub);
            item = sub->menuAction();
        } else if (row.flags & Separator) {
            item = parentMenu->addSeparator();
        } else {
            item = parentMenu->addAction(QString::fromUtf8(row.caption));
        }
        // Separators and submenu actions are named and registered too, so every row of the table
        // can be looked up by name.
        item->setObjectName(name);
        item->setCheckable(row.flags & Checkable);
        item->setChecked(row.flags & Checked);
        item->setEnabled(!(row.flags & Disabled));
        m_actions.add(name, item);
    }
}

// A toolbar button or popup item that runs its menu twin's command, and
// follows the twin's enabled state and check mark so the two never differ.
QAction *MainWindow::makeTwin(const QString &name, const QString &text, const QString &twinName, unsigned flags)
{
    // Parented to the window, which therefore owns it whether or not it ends up in a bar or menu.
    auto *item = new QAction(text, this);
    item->setObjectName(name);
    item->setCheckable(flags & Checkable);
    item->setChecked(flags & Checked);
    item->setEnabled(!(flags & Disabled));
    m_actions.add(name, item);
    // Without a registered twin, the item is still registered but runs nothing and follows
    // nothing.
    if (QAction *twin = action(twinName)) {
        // Example: the twin is checked and the user clicks the button. The button unchecks itself,
        // this line checks it again, and trigger() then unchecks the twin. The twin's changed
        // signal, connected below, finally unchecks the button.
        connect(item, &QAction::triggered, twin, [item, twin] {
            // The item has already flipped its own check mark; the twin's command decides.
            if (twin->isCheckable())
                item->setChecked(twin->isChecked());
            twin->trigger();
        });
        // Uses item as the context, so the connection ends when the item is destroyed.
        connect(twin, &QAction::changed, item, [item, twin] {
            item->setEnabled(twin->isEnabled());
            item->setChecked(twin->isChecked());
        });
    }
    return item;
}

void MainWindow::buildToolbar(QToolBar *bar, std::span<const ButtonRow> rows, int lastDividerWidth)
{
    bar->setMovable(false);
    bar->setIconSize(QSize(16, 16));
    bar->setFixedHeight(24);
    // Indexed rather than range-for because the last row gets a different divider width.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ButtonRow &row = rows[i];
        if (!row.name) {
            auto *divider = new QFrame(bar);
            divider->setFrameShape(QFrame::VLine);
            divider->setFrameShadow(QFrame::Sunken);
            // A divider row in the last position gets lastDividerWidth; every other divider is 8
            // pixels wide.
            divider->setFixedWidth(i + 1 == rows.size() ? lastDividerWidth : 8);
            bar->addWidget(divider);
            continue;
        }
        QAction *button = makeTwin(QString::fromLatin1(row.name), QString::fromUtf8(row.hint),
                                   QString::fromLatin1(row.twin), row.flags);
        button->setToolTip(button->text());
        button->setIcon(IconTheme::icon(row.icon));
        bar->addAction(button);
        // The bar's button for this action is named after it and sized 25×22, inside the bar's
        // fixed height of 24.
        if (QWidget *widget = bar->widgetForAction(button)) {
            widget->setObjectName(button->objectName());
            widget->setFixedSize(25, 22);
        }
    }
}

void MainWindow::buildPopup()
{
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("bsSkinPopupMenu1"));
    for (const PopupRow &row : CommandTable::popupMenu()) {
        const QString name = QString::fromLatin1(row.name);
        // Separator rows are registered by name but have no twin and run nothing.
        if (row.flags & Separator) {
            QAction *separator = m_popup->addSeparator();
            separator->setObjectName(name);
            m_actions.add(name, separator);
            continue;
        }
        m_popup->addAction(makeTwin(name, QString::fromUtf8(row.caption), QString::fromLatin1(row.twin), row.flags));
    }
    // The editor's own context menu is replaced by m_popup. The request gives a position in editor
    // coordinates, which is mapped to the screen.
    m_edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_edit, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        m_popup->popup(m_edit->mapToGlobal(at));
    });
}

void MainWindow::buildStatusBar()
{
    auto *bar = new StatusPanels(this);
    setStatusBar(bar);
    for (int i = 0; i < StatusPanels::count; ++i)
        m_panels.append(bar->panel(i));
}

// The context menu of the menu bar and the toolbars offers what "Вид" offers,
// with the same check marks.
QMenu *MainWindow::createPopupMenu()
{
    auto *menu = new QMenu(this);
    // These are the same action objects as the items in the menu, so their check marks and
    // commands are shared, not copied.
    for (const char *name : {CommandId::ShowToolbar, CommandId::ShowWmlToolbar, CommandId::ViewSeparator, CommandId::ShowStatusBar})
        menu->addAction(m_actions.action(name));
    return menu;
}

void MainWindow::showEvent(QShowEvent *event)
{
    // Only the first show centres the window; after a hide and show it keeps wherever the user
    // left it.
    if (!m_centred) {
        m_centred = true;
        if (QScreen *screen = this->screen()) {
            const QRect area = screen->availableGeometry();
            // Example: an available area of 1920×1040 at the origin and a 723×540 frame give a
            // centre of (960,520), so the window moves to (599,250).
            move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
        }
    }
    QMainWindow::showEvent(event);
}

// The window looks the same active or not, as the program always has; it
// also spares a repaint of the whole window each time a message box shows.
void MainWindow::keepColoursWhenInactive()
{
    QPalette same = palette();
    // Copies the Active brush of every colour role into the Inactive group.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colorRole = QPalette::ColorRole(role);
        same.setBrush(QPalette::Inactive, colorRole, same.brush(QPalette::Active, colorRole));
    }
    setPalette(same);
}
