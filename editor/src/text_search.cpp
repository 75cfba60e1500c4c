#include "text_search.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace {

QTextDocument::FindFlags findFlags(const SearchOptions& options) {
    QTextDocument::FindFlags flags;
    if (options.matchCase) flags |= QTextDocument::FindCaseSensitively;
    if (options.wholeWord) flags |= QTextDocument::FindWholeWords;
    if (options.backwards) flags |= QTextDocument::FindBackward;
    return flags;
}

// Where a replace starts: at the selection's near edge, so a selected occurrence counts.
QTextCursor replaceStart(const QTextCursor& caret, bool backwards) {
    QTextCursor start(caret.document());
    start.setPosition(backwards ? caret.selectionEnd() : caret.selectionStart());
    return start;
}

} // namespace

int searchReplace(QPlainTextEdit& editor, const QString& search, const QString& replacement,
                  const SearchOptions& options, const ReplaceQuestion& ask) {
    if (search.isEmpty()) return 0;
    QTextDocument& document = *editor.document();
    const QTextDocument::FindFlags flags = findFlags(options);
    if (options.replace == SearchOptions::Replace::None) {
        const QTextCursor found = document.find(search, editor.textCursor(), flags);
        if (found.isNull()) return 0;
        editor.setTextCursor(found);
        return 1;
    }
    QTextCursor from = replaceStart(editor.textCursor(), options.backwards);
    QTextCursor edit(&document);
    // One edit block makes the whole replacement one undo step, and the view follows the caret
    // only when the user is asked about an occurrence, never once per occurrence.
    edit.beginEditBlock();
    int replaced = 0;
    bool declined = false;
    for (;;) {
        QTextCursor found = document.find(search, from, flags);
        if (found.isNull()) break;
        if (options.prompt) {
            editor.setTextCursor(found);
            declined = !ask();
            if (declined) break;
        }
        found.insertText(replacement);
        ++replaced;
        // The next search starts beyond the replacement, so a replacement holding the search
        // text is never searched again.
        if (options.backwards) found.setPosition(found.position() - int(replacement.size()));
        from = found;
        if (options.replace == SearchOptions::Replace::One) break;
    }
    edit.endEditBlock();
    // The caret ends after the last replacement; an occurrence the user declined stays selected.
    if (replaced > 0 && !declined) editor.setTextCursor(from);
    return replaced;
}
