/*
 * Each constant is the object name under which CommandActions stores an action, so every value
 * must differ from the rest: a second add() with the same name replaces the first. Lookups are
 * exact, case included, so "wml3" and "WML1" are different keys.
 */
#pragma once

// The names of the window's commands, shared by the command table and every
// handler's binding, so that a misspelt name is a compile error. They are
// the object names of the menu items (and of the toolbar buttons' actions).
namespace CommandId {

// The eight menus of the menu bar, each a row with an empty parent in the command table.
inline constexpr char FileMenu[] = "N1";
inline constexpr char EditMenu[] = "N13";
inline constexpr char SearchMenu[] = "N29";
inline constexpr char ViewMenu[] = "N35";
inline constexpr char OptionsMenu[] = "N73";
inline constexpr char ServiceMenu[] = "N32";
inline constexpr char InsertMenu[] = "N39";
inline constexpr char HelpMenu[] = "N71";
// Nested submenus: EncodingMenu sits in ServiceMenu, and FontMenu and AlignmentMenu sit in
// InsertMenu.
inline constexpr char EncodingMenu[] = "N33";
inline constexpr char FontMenu[] = "N42";
inline constexpr char AlignmentMenu[] = "N50";
// From here on the constants name commands. Toolbar and popup rows name these same ids as their
// command.
inline constexpr char NewDocument[] = "N2";
inline constexpr char Open[] = "N4";
inline constexpr char Save[] = "N5";
inline constexpr char SaveAs[] = "N6";
inline constexpr char Print[] = "N8";
inline constexpr char FileInfo[] = "N10";
inline constexpr char Exit[] = "N12";
inline constexpr char Undo[] = "N14";
inline constexpr char Redo[] = "N15";
inline constexpr char Cut[] = "N17";
inline constexpr char Copy[] = "N18";
inline constexpr char Paste[] = "N19";
inline constexpr char Delete[] = "N20";
inline constexpr char ClearAll[] = "N22";
inline constexpr char SelectAll[] = "N23";
// ReadOnly and WordWrap are checkable, both in the Edit menu and in the popup rows that refer to
// them.
inline constexpr char ReadOnly[] = "N25";
inline constexpr char WordWrap[] = "N26";
inline constexpr char GoToLine[] = "N98";
inline constexpr char Find[] = "N30";
inline constexpr char Replace[] = "N31";
inline constexpr char ShowToolbar[] = "N36";
// This id, Association, WmlHelp and the last two do not follow the N numbering.
inline constexpr char ShowWmlToolbar[] = "WML1";
inline constexpr char ShowStatusBar[] = "N38";
// The separator between the toolbar switches and the status bar switch.
inline constexpr char ViewSeparator[] = "N37";
inline constexpr char Association[] = "wml3";
inline constexpr char Font[] = "N91";
inline constexpr char ToUtf8[] = "UTF81";
// Both the menu row and the toolbar button for ToAnsi are marked Disabled in the table.
inline constexpr char ToAnsi[] = "ANSI1";
inline constexpr char Preview[] = "Wap1";
inline constexpr char CheckBrackets[] = "N28";
inline constexpr char NewCard[] = "N40";
inline constexpr char Bold[] = "N43";
inline constexpr char Italic[] = "N44";
inline constexpr char Underline[] = "N45";
inline constexpr char StrikeThrough[] = "N96";
inline constexpr char Big[] = "N47";
inline constexpr char Small[] = "N48";
inline constexpr char AlignLeft[] = "N51";
inline constexpr char AlignCenter[] = "N52";
inline constexpr char AlignRight[] = "N53";
inline constexpr char Paragraph[] = "N55";
inline constexpr char LineBreak[] = "N56";
inline constexpr char Indent[] = "N57";
inline constexpr char DateTime[] = "N60";
inline constexpr char Event[] = "N62";
inline constexpr char HorizontalLine[] = "N59";
inline constexpr char Link[] = "N64";
inline constexpr char InputField[] = "N65";
inline constexpr char SoftKey[] = "N66";
inline constexpr char Image[] = "N67";
inline constexpr char Timer[] = "N68";
inline constexpr char Table[] = "N97";
inline constexpr char SelectList[] = "N70";
inline constexpr char Symbols[] = "N69";
inline constexpr char WmlHelp[] = "WML2";
inline constexpr char HomePage[] = "N94";
inline constexpr char About[] = "N74";
inline constexpr char WmlCheck[] = "wmlCheck";
inline constexpr char PhoneEmulator[] = "phoneEmulator";

} // namespace CommandId
