#pragma once

#include <span>

// The main window's commands as data: the menu bar, the two toolbars and the
// editor's popup menu. The window builds itself from these tables.
namespace CommandTable {

enum Flag : unsigned {
    Item = 0,
    Separator = 1u << 0,
    Submenu = 1u << 1,   // opens the rows whose parent is this row's name
    Checkable = 1u << 2,
    Checked = 1u << 3,
    Disabled = 1u << 4,
};

struct MenuRow {
    const char *parent;  // name of the menu or submenu it belongs to
    const char *name;    // object name of the action (or of the submenu)
    const char *caption;
    unsigned flags;
};

struct ButtonRow {
    const char *name;    // nullptr for a divider
    const char *hint;
    const char *icon;    // freedesktop icon name, or one of the program's own (":/icons/...")
    const char *twin;    // the menu item whose command it runs
    unsigned flags;
};

struct PopupRow {
    const char *name;
    const char *caption;
    const char *twin;    // the main-menu item whose command it runs
    unsigned flags;
};

// Top-level menus in bar order: name and caption.
std::span<const MenuRow> menus();
// Items of every menu and submenu, each menu's rows in order.
std::span<const MenuRow> menuItems();
std::span<const ButtonRow> generalToolbar();
std::span<const ButtonRow> wmlToolbar();
std::span<const PopupRow> popupMenu();

} // namespace CommandTable
