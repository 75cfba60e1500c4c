// The key dispatcher: every command runs here, from a released key or a key handed over by a menu
// item, a button or a tab event.
#include "form1.h"

#include "key_codes.h"
#include "source_edit.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

// A key goes through FormKeyUp, where VALIDOPTION decides whether it counts at all, commandFor
// picks a command from the key, the modifiers and the state of the tools panel, and runCommand
// carries it out. TOOLSYES tells whether that panel is open. FIREDONCE links menuKey to
// VALIDOPTION: the one sets it after a command, the other clears it and swallows a key in return.
bool TForm1::VALIDOPTION(quint16 key, unsigned shift) {
    if (key == Keys::Esc && state.TOOLSYES) {
        TOOLS();
        return false;
    }
    if (state.FIREDONCE) {
        state.FIREDONCE = false;
        return false;
    }
    // A key refused while no file was open has hidden tabs, so all of them are shown again before
    // this key is judged.
    for (int page = 0; page < toolsPages_->count(); ++page)
        toolsPages_->setTabVisible(page, true);
    if (editPages_->count() > 0) return true;
    // Compare Files answers that there is nothing to compare.
    const bool compare =
        key == Keys::letter('C') &&
        (shift & (Keys::Ctrl | Keys::Alt | Keys::ShiftKey)) == (Keys::Ctrl | Keys::Alt);
    // With no editor page open, H passes with any modifiers, N needs Ctrl, T needs Alt, and F4 to
    // F8 always pass; Ctrl+S, for one, is refused.
    const bool accepted = key == Keys::letter('H') ||
                          (key == Keys::letter('N') && (shift & Keys::Ctrl)) ||
                          (key == Keys::letter('T') && (shift & Keys::Alt)) ||
                          (key >= Keys::F4 && key <= Keys::F8) || compare;
    // The loop stops one short of the count, so the last page, Help, keeps its tab.
    if (!accepted)
        for (int page = 0; page < toolsPages_->count() - 1; ++page)
            toolsPages_->setTabVisible(page, false);
    return accepted;
}

void TForm1::TOOLS() {
    state.TOOLSYES = !state.TOOLSYES;
    panelD_->setVisible(state.TOOLSYES);
    if (!state.TOOLSYES) focusActiveEditor();
}

void TForm1::focusActiveEditor() {
    if (editPages_->count() > 0 && state.FOCUSEDSYNEDIT) state.FOCUSEDSYNEDIT->setFocus();
}

void TForm1::openToolsOn(int page) {
    // TOOLS flips the flag, so clearing it first makes the panel open even if it was open already.
    state.TOOLSYES = false;
    TOOLS();
    toolsPages_->setCurrentIndex(page);
}

ToolsView TForm1::toolsView() const {
    return ToolsView{state.TOOLSYES, toolsPages_->currentIndex()};
}

// The key is a reference: zero tells the caller that it is used up. A refused key is zeroed too,
// while a command named by keepsKey leaves it as it was.
void TForm1::FormKeyUp(quint16& key, unsigned shift) {
    if (!VALIDOPTION(key, shift)) {
        key = 0;
        return;
    }
    const Command command = commandFor(key, shift, toolsView());
    runCommand(command);
    if (!keepsKey(command)) key = 0;
}

void TForm1::runCommand(Command command) {
    switch (command) {
    case Command::None:
        break;
    case Command::DuplicateLine:
        duplicateLine();
        break;
    case Command::ToggleWhitespace:
        toggleWhitespace();
        break;
    case Command::ShowTrees:
        showLeftPage(0);
        break;
    case Command::ShowCodeTree:
        showLeftPage(1);
        break;
    case Command::NewFile:
        NEWFILE();
        break;
    case Command::SaveAs:
        SAVEFILEAS();
        break;
    case Command::Save:
        SAVEFILE();
        break;
    case Command::Quit:
        QUITFILE();
        showLeftPage(editPages_->count() == 0 ? 0 : 1);
        break;
    case Command::OpenGoToLine:
        openToolsOn(NavigatePage);
        tJumpLineNo_->setFocus();
        break;
    case Command::GoToLine:
        goToLine();
        break;
    case Command::AddBookmark:
        ADDBOOKMARK();
        break;
    case Command::UpperCase:
    case Command::LowerCase:
        changeCase(command == Command::UpperCase);
        break;
    case Command::Sort:
        sortLines();
        break;
    case Command::OpenSearch:
        openSearch();
        break;
    case Command::FindBackward:
    case Command::FindForward:
    case Command::FindFromSearchPage:
        if (command == Command::FindFromSearchPage) TOOLS();
        (command == Command::FindBackward ? backward_ : forward_)->setChecked(true);
        // FIND reads the direction from the radio buttons, so one is checked before the call. The
        // sender is null unless FindReplaceClick has set it.
        FIND(findSender_);
        break;
    case Command::OpenNavigate:
        openToolsOn(NavigatePage);
        showCursorPos();
        tJumpLineNo_->setFocus();
        break;
    case Command::OpenExecute:
        openToolsOn(ExecutePage);
        break;
    case Command::OpenOutput:
        openToolsOn(OutputPage);
        break;
    case Command::OpenHelp:
        openToolsOn(HelpPage);
        break;
    case Command::Edit:
        X_EDIT();
        break;
    case Command::Copy:
        X_COPY();
        break;
    case Command::Move:
        X_MOVE();
        break;
    case Command::MakeFolder:
        X_MKDIR();
        break;
    case Command::Delete:
        X_DELETE();
        break;
    case Command::ReloadCodeTree:
        reloadCodeTree();
        break;
    case Command::CompareFiles:
        compareFiles();
        break;
    }
}

void TForm1::handKey(quint16 key, unsigned shift) {
    FormKeyUp(key, shift);
}

void TForm1::menuKey(quint16 key, unsigned shift) {
    // An earlier menu command may have left the flag set, and VALIDOPTION would then swallow this
    // command instead of running it.
    state.FIREDONCE = false;
    handKey(key, shift);
    // The release of the shortcut key that fired the item must not run the command again.
    state.FIREDONCE = true;
}
