#pragma once

#include <QString>

#include <functional>

class QPlainTextEdit;

struct SearchOptions {
    enum class Replace { None, One, All };
    bool matchCase = false;
    bool wholeWord = false;
    bool prompt = false; // ask before each replacement
    bool backwards = false;
    Replace replace = Replace::None;
};

// Asked before a replacement when prompting; false stops the replacing.
using ReplaceQuestion = std::function<bool()>;

// Searches the editor's text from its caret on. A find selects the next occurrence; a replace
// starts at the selection, so that the occurrence a find selected is the one replaced. Answers
// how many occurrences were found or replaced; nothing changes when there is none.
int searchReplace(QPlainTextEdit& editor, const QString& search, const QString& replacement,
                  const SearchOptions& options, const ReplaceQuestion& ask);
