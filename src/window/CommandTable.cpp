/*
 * Holds the window's menu bar, menu items, two toolbars and popup menu as constant tables and
 * hands each one out as a span. A menu row gives a parent, an object name, a caption and flags. A
 * button or popup row points at a menu item through its CommandId instead of repeating it. Nothing
 * here creates widgets or actions; the tables are only data.
 */
#include "window/CommandTable.h"

#include "window/CommandIds.h"

namespace CommandTable {

namespace {

// The menu bar's menus. Every row has an empty parent and the Submenu flag, and these are the only
// rows with an empty parent. Each name is a CommandId constant that kItems rows use as their
// parent. Because both tables take the name from CommandId, changing a constant's value moves
// every reference with it.
constexpr MenuRow kMenus[] = {
    {"", CommandId::FileMenu, "Файл", Submenu},
    {"", CommandId::EditMenu, "Правка", Submenu},
    {"", CommandId::SearchMenu, "Поиск", Submenu},
    {"", CommandId::ViewMenu, "Вид", Submenu},
    {"", CommandId::OptionsMenu, "Опции", Submenu},
    {"", CommandId::ServiceMenu, "Сервис", Submenu},
    {"", CommandId::InsertMenu, "Вставка", Submenu},
    {"", CommandId::HelpMenu, "Помощь", Submenu},
};

// Menu items, each naming its menu as parent. Rows of one parent are not always together: the last
// four ServiceMenu rows come after the Help rows. A Submenu row here, such as EncodingMenu under
// ServiceMenu, is itself the parent of later rows, and FontMenu and AlignmentMenu nest in
// InsertMenu the same way. Separators have the caption "-", the Separator flag and a name of their
// own, such as "N3", with a CommandId constant only for ViewSeparator. Flags combine with "|":
// WordWrap and the View switches are Checkable | Checked, and ToAnsi is Disabled.
constexpr MenuRow kItems[] = {
    {CommandId::FileMenu, CommandId::NewDocument, "Создать", Item},
    {CommandId::FileMenu, "N3", "-", Separator},
    {CommandId::FileMenu, CommandId::Open, "Открыть", Item},
    {CommandId::FileMenu, CommandId::Save, "Сохранить", Item},
    {CommandId::FileMenu, CommandId::SaveAs, "Сохранить как...", Item},
    {CommandId::FileMenu, "N7", "-", Separator},
    {CommandId::FileMenu, CommandId::Print, "Печать...", Item},
    {CommandId::FileMenu, "N9", "-", Separator},
    {CommandId::FileMenu, CommandId::FileInfo, "Информация о файле", Item},
    {CommandId::FileMenu, "N11", "-", Separator},
    {CommandId::FileMenu, CommandId::Exit, "Выход", Item},

    {CommandId::EditMenu, CommandId::Undo, "Отменить", Item},
    {CommandId::EditMenu, CommandId::Redo, "Вернуть", Item},
    {CommandId::EditMenu, "N16", "-", Separator},
    {CommandId::EditMenu, CommandId::Cut, "Вырезать", Item},
    {CommandId::EditMenu, CommandId::Copy, "Копировать", Item},
    {CommandId::EditMenu, CommandId::Paste, "Вставить", Item},
    {CommandId::EditMenu, CommandId::Delete, "Удалить", Item},
    {CommandId::EditMenu, "N21", "-", Separator},
    {CommandId::EditMenu, CommandId::ClearAll, "Очистить все", Item},
    {CommandId::EditMenu, CommandId::SelectAll, "Выделить все", Item},
    {CommandId::EditMenu, "N24", "-", Separator},
    {CommandId::EditMenu, CommandId::ReadOnly, "Только чтение", Checkable},
    {CommandId::EditMenu, CommandId::WordWrap, "Перенос по словам", Checkable | Checked},
    {CommandId::EditMenu, "N95", "-", Separator},
    {CommandId::EditMenu, CommandId::GoToLine, "Перейти на строку", Item},

    {CommandId::SearchMenu, CommandId::Find, "Найти", Item},
    {CommandId::SearchMenu, CommandId::Replace, "Заменить", Item},

    {CommandId::ViewMenu, CommandId::ShowToolbar, "Панель инструментов", Checkable | Checked},
    {CommandId::ViewMenu, CommandId::ShowWmlToolbar, "Инструменты для работы с WML", Checkable | Checked},
    {CommandId::ViewMenu, CommandId::ViewSeparator, "-", Separator},
    {CommandId::ViewMenu, CommandId::ShowStatusBar, "Строка состояния", Checkable | Checked},

    {CommandId::OptionsMenu, CommandId::Association, "Ассоциировать с *.wml", Checkable},

    {CommandId::ServiceMenu, CommandId::Font, "Шрифт", Item},
    {CommandId::ServiceMenu, "N89", "-", Separator},
    {CommandId::ServiceMenu, CommandId::EncodingMenu, "Кодировка", Submenu},
    {CommandId::EncodingMenu, CommandId::ToUtf8, "UTF-8", Item},
    {CommandId::EncodingMenu, CommandId::ToAnsi, "ANSI", Disabled},
    {CommandId::ServiceMenu, "N34", "-", Separator},
    {CommandId::ServiceMenu, CommandId::Preview, "Wap эмулятор", Item},
    {CommandId::ServiceMenu, "N27", "-", Separator},
    {CommandId::ServiceMenu, CommandId::CheckBrackets, "Проверка кода на ошибки", Item},

    {CommandId::InsertMenu, CommandId::NewCard, "Новая карта", Item},
    {CommandId::InsertMenu, "N41", "-", Separator},
    {CommandId::InsertMenu, CommandId::FontMenu, "Шрифт", Submenu},
    {CommandId::FontMenu, CommandId::Bold, "Жирный", Item},
    {CommandId::FontMenu, CommandId::Italic, "Курсив", Item},
    {CommandId::FontMenu, CommandId::Underline, "Подчеркнутый", Item},
    {CommandId::FontMenu, CommandId::StrikeThrough, "Зачеркнутый", Item},
    {CommandId::FontMenu, "N46", "-", Separator},
    {CommandId::FontMenu, CommandId::Big, "Большой", Item},
    {CommandId::FontMenu, CommandId::Small, "Маленький", Item},
    {CommandId::InsertMenu, "N49", "-", Separator},
    {CommandId::InsertMenu, CommandId::AlignmentMenu, "Выравнивание", Submenu},
    {CommandId::AlignmentMenu, CommandId::AlignLeft, "По левому краю", Item},
    {CommandId::AlignmentMenu, CommandId::AlignCenter, "По центру", Item},
    {CommandId::AlignmentMenu, CommandId::AlignRight, "По правому краю", Item},
    {CommandId::InsertMenu, "N54", "-", Separator},
    {CommandId::InsertMenu, CommandId::Paragraph, "Параграф", Item},
    {CommandId::InsertMenu, CommandId::LineBreak, "Разрыв строки", Item},
    {CommandId::InsertMenu, CommandId::Indent, "Отступ", Item},
    {CommandId::InsertMenu, "N58", "-", Separator},
    {CommandId::InsertMenu, CommandId::DateTime, "Дата и время", Item},
    {CommandId::InsertMenu, "N61", "-", Separator},
    {CommandId::InsertMenu, CommandId::Event, "Событие", Item},
    {CommandId::InsertMenu, "N63", "-", Separator},
    {CommandId::InsertMenu, CommandId::HorizontalLine, "Линия", Item},
    {CommandId::InsertMenu, CommandId::Link, "Гиперссылка", Item},
    {CommandId::InsertMenu, CommandId::InputField, "Поле", Item},
    {CommandId::InsertMenu, CommandId::SoftKey, "Кнопка", Item},
    {CommandId::InsertMenu, CommandId::Image, "Изображение", Item},
    {CommandId::InsertMenu, CommandId::Timer, "Таймер", Item},
    {CommandId::InsertMenu, CommandId::Table, "Таблица", Item},
    {CommandId::InsertMenu, CommandId::SelectList, "Выпадающее меню", Item},
    {CommandId::InsertMenu, CommandId::Symbols, "Символы", Item},

    {CommandId::HelpMenu, CommandId::WmlHelp, "Справка по WML", Item},
    {CommandId::HelpMenu, "N72", "-", Separator},
    {CommandId::HelpMenu, CommandId::HomePage, "Домашняя страница", Item},
    {CommandId::HelpMenu, "N93", "-", Separator},
    {CommandId::HelpMenu, CommandId::About, "О программе...", Item},

    {CommandId::ServiceMenu, "wmlCheckSeparator", "-", Separator},
    {CommandId::ServiceMenu, CommandId::WmlCheck, "Проверка WML 1.2", Item},
    {CommandId::ServiceMenu, "phoneEmulatorSeparator", "-", Separator},
    {CommandId::ServiceMenu, CommandId::PhoneEmulator, "Эмулятор телефона", Item},
};

// The row between groups of toolbar buttons. All four of its pointers are null, unlike in every
// other button row, and its flag is plain Item, so it is told apart by its null fields rather than
// by a flag.
constexpr ButtonRow kDivider = {nullptr, nullptr, nullptr, nullptr, Item};

// Each row gives the button's object name, a caption, an icon and the CommandId of the menu item
// it stands for, then flags. The icon is either an icon-theme name such as "document-new" or a Qt
// resource path starting ":/". The numbers in the object names do not follow the row order:
// bsSkinSpeedButton12 and 13 come before 10, and 16 before 11. The ToAnsi button is Disabled, as
// its menu row is; the two flags are separate and have to be changed together.
constexpr ButtonRow kGeneral[] = {
    kDivider,
    {"bsSkinSpeedButton1", "Создать", "document-new", CommandId::NewDocument, Item},
    kDivider,
    {"bsSkinSpeedButton2", "Открыть", "document-open", CommandId::Open, Item},
    {"bsSkinSpeedButton3", "Сохранить", "document-save", CommandId::Save, Item},
    kDivider,
    {"bsSkinSpeedButton4", "Печать", "document-print", CommandId::Print, Item},
    kDivider,
    {"bsSkinSpeedButton5", "Отменить", "edit-undo", CommandId::Undo, Item},
    {"bsSkinSpeedButton6", "Вернуть", "edit-redo", CommandId::Redo, Item},
    kDivider,
    {"bsSkinSpeedButton7", "Вырезать", "edit-cut", CommandId::Cut, Item},
    {"bsSkinSpeedButton8", "Копировать", "edit-copy", CommandId::Copy, Item},
    {"bsSkinSpeedButton9", "Вставить", "edit-paste", CommandId::Paste, Item},
    kDivider,
    {"bsSkinSpeedButton12", "Найти", "edit-find", CommandId::Find, Item},
    {"bsSkinSpeedButton13", "Заменить", "edit-find-replace", CommandId::Replace, Item},
    kDivider,
    {"bsSkinSpeedButton10", "Шрифт", "gtk-select-font", CommandId::Font, Item},
    kDivider,
    {"bsSkinSpeedButton14", "Перекодировка текста в UTF-8", ":/icons/utf8.svg", CommandId::ToUtf8, Item},
    {"bsSkinSpeedButton15", "Перекодировка текста в ANSI", ":/icons/ansi.svg", CommandId::ToAnsi, Disabled},
    kDivider,
    {"bsSkinSpeedButton16", "Информация о файле", "document-properties", CommandId::FileInfo, Item},
    kDivider,
    {"bsSkinSpeedButton11", "Проверка кода на ошибки", ":/icons/codecheck.svg", CommandId::CheckBrackets, Item},
    kDivider,
    {"bsSkinSpeedButton17", "Wap эмулятор", "smartphone", CommandId::Preview, Item},
    kDivider,
};

// The WML toolbar, built like kGeneral and starting and ending with kDivider. Its captions may
// differ from the menu's: Big and Small show "Увеличить шрифт" and "Уменьшить шрифт" where the
// font submenu says "Большой" and "Маленький". Here too the object-name numbers skip about: 40
// follows 21, 31 and 32 come before 30, and 41 and 39 come before 38.
constexpr ButtonRow kWml[] = {
    kDivider,
    {"bsSkinSpeedButton18", "Новая карта", ":/icons/card.svg", CommandId::NewCard, Item},
    kDivider,
    {"bsSkinSpeedButton19", "Жирный", "format-text-bold", CommandId::Bold, Item},
    {"bsSkinSpeedButton20", "Курсив", "format-text-italic", CommandId::Italic, Item},
    {"bsSkinSpeedButton21", "Подчеркнутый", "format-text-underline", CommandId::Underline, Item},
    {"bsSkinSpeedButton40", "Зачеркнутый", "format-text-strikethrough", CommandId::StrikeThrough, Item},
    kDivider,
    {"bsSkinSpeedButton22", "Увеличить шрифт", "format-font-size-more", CommandId::Big, Item},
    {"bsSkinSpeedButton23", "Уменьшить шрифт", "format-font-size-less", CommandId::Small, Item},
    kDivider,
    {"bsSkinSpeedButton24", "Выравнивание по левому краю", "format-justify-left", CommandId::AlignLeft, Item},
    {"bsSkinSpeedButton25", "Выравнивание по центру", "format-justify-center", CommandId::AlignCenter, Item},
    {"bsSkinSpeedButton26", "Выравнивание по правому краю", "format-justify-right", CommandId::AlignRight, Item},
    kDivider,
    {"bsSkinSpeedButton27", "Новый параграф", ":/icons/paragraph.svg", CommandId::Paragraph, Item},
    {"bsSkinSpeedButton28", "Разрыв строки", ":/icons/linebreak.svg", CommandId::LineBreak, Item},
    {"bsSkinSpeedButton29", "Отступ", ":/icons/nbsp.svg", CommandId::Indent, Item},
    kDivider,
    {"bsSkinSpeedButton31", "Дата и время", "view-calendar", CommandId::DateTime, Item},
    kDivider,
    {"bsSkinSpeedButton32", "Событие", ":/icons/event.svg", CommandId::Event, Item},
    kDivider,
    {"bsSkinSpeedButton30", "Линия", "insert-horizontal-rule", CommandId::HorizontalLine, Item},
    {"bsSkinSpeedButton33", "Гиперссылка", "insert-link", CommandId::Link, Item},
    {"bsSkinSpeedButton34", "Поле", ":/icons/field.svg", CommandId::InputField, Item},
    {"bsSkinSpeedButton35", "Кнопка", "insert-button", CommandId::SoftKey, Item},
    {"bsSkinSpeedButton36", "Изображение", "insert-image", CommandId::Image, Item},
    {"bsSkinSpeedButton37", "Таймер", "chronometer", CommandId::Timer, Item},
    {"bsSkinSpeedButton41", "Таблица", "insert-table", CommandId::Table, Item},
    {"bsSkinSpeedButton39", "Выпадающее меню", ":/icons/dropdown.svg", CommandId::SelectList, Item},
    {"bsSkinSpeedButton38", "Символы", "format-text-symbol", CommandId::Symbols, Item},
    kDivider,
};

// The popup menu's items. Each has an object name of its own (N75 to N87, then N99 and N100), a
// caption, the CommandId of the Edit menu item it repeats, and flags. Separators have a null
// command where menu separators have a name. The rows follow the Edit menu's order, and ReadOnly
// and WordWrap keep the same Checkable and Checked flags as their Edit menu rows.
constexpr PopupRow kPopup[] = {
    {"N75", "Отменить", CommandId::Undo, Item},
    {"N76", "Вернуть", CommandId::Redo, Item},
    {"N77", "-", nullptr, Separator},
    {"N78", "Вырезать", CommandId::Cut, Item},
    {"N79", "Копировать", CommandId::Copy, Item},
    {"N80", "Вставить", CommandId::Paste, Item},
    {"N81", "Удалить", CommandId::Delete, Item},
    {"N82", "-", nullptr, Separator},
    {"N83", "Очистить все", CommandId::ClearAll, Item},
    {"N84", "Выделить все", CommandId::SelectAll, Item},
    {"N85", "-", nullptr, Separator},
    {"N86", "Только чтение", CommandId::ReadOnly, Checkable},
    {"N87", "Перенос по словам", CommandId::WordWrap, Checkable | Checked},
    {"N99", "-", nullptr, Separator},
    {"N100", "Перейти на строку", CommandId::GoToLine, Item},
};

} // namespace

// Each accessor returns a span over a constexpr array with static storage, so the span stays valid
// for the whole run and its size is the array's row count; no row is copied.
std::span<const MenuRow> menus() { return kMenus; }
std::span<const MenuRow> menuItems() { return kItems; }
// The span includes the kDivider rows, so callers see every null row where it is listed.
std::span<const ButtonRow> generalToolbar() { return kGeneral; }
std::span<const ButtonRow> wmlToolbar() { return kWml; }
std::span<const PopupRow> popupMenu() { return kPopup; }

} // namespace CommandTable
