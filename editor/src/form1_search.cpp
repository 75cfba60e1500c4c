// Search and replace in the active editor, and the commands that change its text in place.
#include "form1.h"

#include "key_codes.h"
#include "message_service.h"
#include "source_edit.h"
#include "text_search.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBlock>

#include <algorithm>

// Runs the find and replace commands and the edits that work on the text of the active editor,
// FOCUSEDSYNEDIT, which may be null and is checked before use. The search fields and boxes on the
// tools panel hold the settings, and FIND reads them afresh on each call. Which button started a
// search reaches FIND through findSender_, because the command itself travels as a plain F3 key.
void TForm1::openSearch() {
    openToolsOn(SearchPage);
    if (state.FOCUSEDSYNEDIT) tSearch_->setText(state.FOCUSEDSYNEDIT->textCursor().selectedText());
    tSearch_->setFocus();
}

void TForm1::FIND(QObject* sender) {
    SearchOptions options;
    options.matchCase = caseSensitive_->isChecked();
    options.wholeWord = wholeWord_->isChecked();
    options.prompt = promptOnReplace_->isChecked();
    options.backwards = backward_->isChecked();
    // Any other sender, null included, leaves the replace option at its default.
    if (sender == bReplace_) options.replace = SearchOptions::Replace::One;
    if (sender == bReplaceAll_) options.replace = SearchOptions::Replace::All;
    if (state.FOCUSEDSYNEDIT) {
        const QString search = tSearch_->text(), replacement = tReplace_->text();
        searchReplace(*state.FOCUSEDSYNEDIT, search, replacement, options, [&] {
            return MessageService::confirm(QStringLiteral("Replace this occurrence of %1 with %2")
                                               .arg(search, replacement),
                                           MessageService::Buttons::YesCancel,
                                           MessageService::kMessagePosition) ==
                   MessageService::Answer::Yes;
        });
    }
    editPages_->setFocus();
}

void TForm1::FindReplaceClick(QPushButton* button) {
    state.FIREDONCE = false;
    // It has to be set before the key is handed on, as runCommand passes it to FIND, and cleared
    // afterwards so that a later F3 does not replace again.
    findSender_ = button;
    handKey(Keys::F3, Keys::None);
    findSender_ = nullptr;
    state.FIREDONCE = true;
    TOOLS();
}

void TForm1::duplicateLine() {
    if (!state.FOCUSEDSYNEDIT) return;
    QTextCursor line = state.FOCUSEDSYNEDIT->textCursor();
    const QString text = line.block().text();
    // Moving the cursor also drops its selection, which insertText would otherwise overwrite.
    line.movePosition(QTextCursor::EndOfBlock);
    line.insertText(u'\n' + text);
}

void TForm1::toggleWhitespace() {
    state.WHITESPACE = !state.WHITESPACE;
    if (state.FOCUSEDSYNEDIT) state.FOCUSEDSYNEDIT->setShowSpecialChars(state.WHITESPACE);
}

void TForm1::changeCase(bool upper) {
    if (!state.FOCUSEDSYNEDIT) return;
    QTextCursor selection = state.FOCUSEDSYNEDIT->textCursor();
    if (!selection.hasSelection()) return;
    QString text = selection.selectedText();
    // Only the letters a to z change; every other character stays as it is.
    for (QChar& c : text) {
        if (upper && c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
        if (!upper && c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
    }
    // selectedText marks line breaks with U+2029, which the loop leaves alone and insertText turns
    // back into line breaks.
    selection.insertText(text);
}

void TForm1::sortLines() {
    if (!state.FOCUSEDSYNEDIT) return;
    QStringList lines = state.FOCUSEDSYNEDIT->lines();
    // Case is ignored and the sort is stable, so b, A, a becomes A, a, b.
    std::stable_sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QTextCursor all = state.FOCUSEDSYNEDIT->textCursor();
    all.select(QTextCursor::Document);
    all.insertText(lines.join(u'\n'));
}
