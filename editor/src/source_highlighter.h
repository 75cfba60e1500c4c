#pragma once

#include "highlighter_file.h"

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <vector>

struct SourceToken {
    qsizetype start, length;
    TokenKind kind;
    bool operator==(const SourceToken&) const = default;
};

// Cuts one line into tokens; blanks between them get none. A string runs to its closing delimiter
// or the end of the line; a word is letters, digits and "_@%$" and is a keyword or constant when
// the highlighter file lists it.
std::vector<SourceToken> tokenizeLine(const QString& line, const HighlighterRules& rules);

QTextCharFormat formatFor(const TokenAttribute& attribute);

// Paints an editor's text from the rules its highlighter file gave.
class SourceHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
  public:
    SourceHighlighter(HighlighterRules rules, QTextDocument* document);
    const HighlighterRules& rules() const { return rules_; }

  protected:
    void highlightBlock(const QString& text) override;

  private:
    HighlighterRules rules_;
    std::array<QTextCharFormat, kTokenKinds> formats_;
};
