#pragma once

#include <QtGlobal>

// What a released key asks the editor to do; None leaves the key to the focused control.
enum class Command {
    None,
    DuplicateLine,
    ToggleWhitespace,
    ShowTrees,
    ShowCodeTree,
    NewFile,
    SaveAs,
    Save,
    Quit,
    OpenGoToLine,
    GoToLine,
    AddBookmark,
    UpperCase,
    LowerCase,
    Sort,
    OpenSearch,
    FindBackward,
    FindFromSearchPage,
    FindForward,
    OpenNavigate,
    OpenExecute,
    OpenOutput,
    OpenHelp,
    Edit,
    Copy,
    Move,
    MakeFolder,
    Delete,
    ReloadCodeTree,
    CompareFiles,
};

// The tools panel as far as Enter is concerned: shown or not, and its active page.
struct ToolsView {
    bool shown = false;
    int page = 0;
};

// The tools pages, in the order of their tabs.
enum ToolsPage { SearchPage, NavigatePage, ExecutePage, OutputPage, HelpPage };

// The dispatch table: the first row that matches the key, its Shift, Alt and Ctrl modifiers and
// the tools panel gives the command.
Command commandFor(quint16 key, unsigned shift, ToolsView tools);

// Whether the key leaves the dispatcher unchanged after its command ran.
bool keepsKey(Command command);
