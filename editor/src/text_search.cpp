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
    edit.beginEditBlock();
    int replaced = 0;
    for (;;) {
        QTextCursor found = document.find(search, from, flags);
        if (found.isNull()) break;
        editor.setTextCursor(found);
        if (options.prompt && !ask()) break;
        found.insertText(replacement);
        ++replaced;
        // The next search starts beyond the replacement, so a replacement holding the search
        // text is never searched again.
        if (options.backwards) found.setPosition(found.position() - int(replacement.size()));
        from = found;
        editor.setTextCursor(found);
        if (options.replace == SearchOptions::Replace::One) break;
    }
    edit.endEditBlock();
    return replaced;
}
