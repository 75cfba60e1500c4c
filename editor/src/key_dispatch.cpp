/*
 * Decides which command a key stands for, given its modifiers and what the tools panel shows.
 * commandFor walks a constant table from the top and takes the first row whose key, modifiers and
 * panel condition all fit. It runs nothing itself and keeps no state, so the caller carries out
 * the command and can then ask keepsKey about it.
 */
#include "key_dispatch.h"

#include "key_codes.h"

#include <array>

namespace {

using namespace Keys;

// No real modifier set can equal this value, since commandFor cuts shift down to at most 7.
constexpr unsigned kAny = ~0u; // the modifiers are not looked at

enum class When { Always, NavigateShown, SearchShown };

struct Row {
    quint16 key;
    unsigned shift;
    When when;
    Command command;
};

// Order matters where rows share a key: Shift+F3 must stand before the F3 row that takes any
// modifiers, or it would search forward. Other rows need the exact modifiers: Ctrl+S saves, Alt+S
// opens the search, Alt+Shift+S sorts and Ctrl+Shift+S finds no row.
constexpr std::array kRows{
    Row{letter('D'), Ctrl, When::Always, Command::DuplicateLine},
    Row{letter('W'), Ctrl, When::Always, Command::ToggleWhitespace},
    Row{F1, kAny, When::Always, Command::ShowTrees},
    Row{F2, kAny, When::Always, Command::ShowCodeTree},
    Row{letter('N'), Ctrl, When::Always, Command::NewFile},
    Row{letter('A'), Ctrl | ShiftKey, When::Always, Command::SaveAs},
    Row{letter('S'), Ctrl, When::Always, Command::Save},
    Row{letter('Q'), Ctrl, When::Always, Command::Quit},
    Row{letter('G'), Ctrl, When::Always, Command::OpenGoToLine},
    Row{Enter, kAny, When::NavigateShown, Command::GoToLine},
    Row{letter('B'), Ctrl, When::Always, Command::AddBookmark},
    Row{letter('U'), Ctrl, When::Always, Command::UpperCase},
    Row{letter('L'), Ctrl, When::Always, Command::LowerCase},
    Row{letter('S'), Alt | ShiftKey, When::Always, Command::Sort},
    Row{letter('F'), Ctrl, When::Always, Command::OpenSearch},
    Row{F3, ShiftKey, When::Always, Command::FindBackward},
    Row{Enter, kAny, When::SearchShown, Command::FindFromSearchPage},
    Row{F3, kAny, When::Always, Command::FindForward},
    Row{letter('S'), Alt, When::Always, Command::OpenSearch},
    Row{letter('N'), Alt, When::Always, Command::OpenNavigate},
    Row{letter('X'), Alt, When::Always, Command::OpenExecute},
    Row{letter('O'), Alt, When::Always, Command::OpenOutput},
    Row{letter('H'), Alt, When::Always, Command::OpenHelp},
    Row{F4, kAny, When::Always, Command::Edit},
    Row{F5, kAny, When::Always, Command::Copy},
    Row{F6, kAny, When::Always, Command::Move},
    Row{F7, kAny, When::Always, Command::MakeFolder},
    Row{F8, kAny, When::Always, Command::Delete},
    Row{letter('T'), Ctrl | ShiftKey, When::Always, Command::ReloadCodeTree},
    Row{letter('C'), Ctrl | Alt, When::Always, Command::CompareFiles},
};

// The panel has one active page, so at most one of the two Enter rows can hold; with the panel
// hidden neither does, and Enter gives None.
bool holds(When when, ToolsView tools) {
    switch (when) {
    case When::Always:
        return true;
    case When::NavigateShown:
        return tools.shown && tools.page == NavigatePage;
    case When::SearchShown:
        return tools.shown && tools.page == SearchPage;
    }
    return false;
}

} // namespace

Command commandFor(quint16 key, unsigned shift, ToolsView tools) {
    // Other bits would spoil the exact comparison below: 12 (Ctrl and an unrelated 8) becomes 4,
    // plain Ctrl.
    shift &= ShiftKey | Alt | Ctrl;
    for (const Row& row : kRows)
        if (row.key == key && (row.shift == kAny || row.shift == shift) && holds(row.when, tools))
            return row.command;
    return Command::None;
}

// A new command counts as using up its key unless it is added here.
bool keepsKey(Command command) {
    return command == Command::None || command == Command::DuplicateLine ||
           command == Command::ToggleWhitespace;
}
