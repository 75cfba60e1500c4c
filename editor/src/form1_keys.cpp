// The key dispatcher: every command runs here, from a released key or a key handed over by a menu
// item, a button or a tab event.
#include "form1.h"

#include "key_codes.h"

#include <QTabWidget>

namespace {

bool pressed(quint16 key, unsigned shift, quint16 wantedKey, unsigned wantedShift) {
    return key == wantedKey && shift == wantedShift;
}

} // namespace

bool TForm1::VALIDOPTION(quint16 key, unsigned shift) {
    if (key == Keys::Esc && state.TOOLSYES) {
        TOOLS();
        return false;
    }
    if (state.FIREDONCE) {
        state.FIREDONCE = false;
        return false;
    }
    for (int page = 0; page < toolsPages_->count(); ++page)
        toolsPages_->setTabVisible(page, true);
    if (editPages_->count() > 0) return true;
    const bool accepted =
        key == Keys::letter('H') || (key == Keys::letter('N') && (shift & Keys::Ctrl)) ||
        (key == Keys::letter('T') && (shift & Keys::Alt)) || (key >= Keys::F4 && key <= Keys::F8);
    if (!accepted)
        for (int page = 0; page < toolsPages_->count() - 1; ++page)
            toolsPages_->setTabVisible(page, false);
    return accepted;
}

void TForm1::TOOLS() {
    state.TOOLSYES = !state.TOOLSYES;
    panelD_->setVisible(state.TOOLSYES);
}

void TForm1::FormKeyUp(quint16& key, unsigned shift) {
    if (!VALIDOPTION(key, shift)) {
        key = 0;
        return;
    }
    using namespace Keys;
    if (key == F1)
        showLeftPage(0);
    else if (key == F2)
        showLeftPage(1);
    else if (pressed(key, shift, letter('N'), Ctrl))
        NEWFILE();
    else if (pressed(key, shift, letter('A'), Ctrl | ShiftKey))
        SAVEFILEAS();
    else if (pressed(key, shift, letter('S'), Ctrl))
        SAVEFILE();
    else if (pressed(key, shift, letter('Q'), Ctrl)) {
        QUITFILE();
        showLeftPage(editPages_->count() == 0 ? 0 : 1);
    } else if (key == F4)
        X_EDIT();
    else if (pressed(key, shift, letter('T'), Ctrl | ShiftKey))
        reloadCodeTree();
    else
        return;
    key = 0;
}

void TForm1::handKey(quint16 key, unsigned shift) {
    FormKeyUp(key, shift);
}

void TForm1::menuKey(quint16 key, unsigned shift) {
    state.FIREDONCE = false;
    handKey(key, shift);
    // The release of the shortcut key that fired the item must not run the command again.
    state.FIREDONCE = true;
}
