/*
 * Cuts each line into tokens by the character a token starts with and paints them with formats
 * prepared in the constructor. Nothing is carried from one block to the next, so a string or
 * comment ends with its line at the latest.
 */
#include "source_highlighter.h"

namespace {

bool isWordStart(QChar c) {
    return c.isLetter() || c == u'_' || c == u'@' || c == u'%' || c == u'$';
}
bool isWordChar(QChar c) {
    return isWordStart(c) || c.isDigit();
}
// Must refuse every character that can start another kind of token, or a run of symbols would
// swallow it: with asmComments, "+;x" is the symbol "+" and then a comment.
bool isSymbol(QChar c, const HighlighterRules& rules) {
    return !c.isSpace() && !isWordChar(c) && c != rules.stringDelimiter &&
           !(rules.asmComments && c == u';');
}

// The lookup uses the upper-case word, so only upper-case entries in the rules can match. A word
// in both lists is a keyword.
TokenKind wordKind(const QString& word, const HighlighterRules& rules) {
    const QString upper = word.toUpper();
    if (rules.keywords.contains(upper)) return TokenKind::Keyword;
    if (rules.constants.contains(upper)) return TokenKind::Constant;
    return TokenKind::Identifier;
}

} // namespace

// With no comment rule, no listed words and a quote as delimiter, "x1 = 3.5;" gives an identifier
// at 0 of length 2, a symbol at 3, a number at 5 of length 3 and a symbol at 8.
std::vector<SourceToken> tokenizeLine(const QString& line, const HighlighterRules& rules) {
    std::vector<SourceToken> tokens;
    const qsizetype size = line.size();
    qsizetype at = 0;
    while (at < size) {
        const QChar c = line[at];
        qsizetype end = at + 1;
        TokenKind kind = TokenKind::Symbol;
        if (c.isSpace()) {
            ++at;
            continue;
        } else if (rules.asmComments && c == u';') {
            end = size;
            kind = TokenKind::Comment;
        } else if (c == rules.stringDelimiter) {
            // No escape is known: the next delimiter closes the string, so 'it''s' becomes two
            // strings side by side.
            const qsizetype close = line.indexOf(c, at + 1);
            end = close < 0 ? size : close + 1;
            kind = TokenKind::String;
        } else if (c.isDigit()) {
            while (end < size && (line[end].isDigit() || line[end] == u'.'))
                ++end;
            kind = TokenKind::Number;
        } else if (isWordStart(c)) {
            while (end < size && isWordChar(line[end]))
                ++end;
            kind = wordKind(line.mid(at, end - at), rules);
        } else {
            while (end < size && isSymbol(line[end], rules))
                ++end;
            kind = TokenKind::Symbol;
        }
        tokens.push_back({at, end - at, kind});
        at = end;
    }
    return tokens;
}

QTextCharFormat formatFor(const TokenAttribute& attribute) {
    QTextCharFormat format;
    if (attribute.foreground.isValid()) format.setForeground(attribute.foreground);
    format.setFontWeight(attribute.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(attribute.italic);
    format.setFontUnderline(attribute.underline);
    format.setFontStrikeOut(attribute.strikeOut);
    return format;
}

SourceHighlighter::SourceHighlighter(HighlighterRules rules, QTextDocument* document)
    : QSyntaxHighlighter(document), rules_(std::move(rules)) {
    // Reads rules_, not the parameter, which has been moved from by now.
    for (int kind = 0; kind < kTokenKinds; ++kind)
        formats_[kind] = formatFor(rules_.attributes[kind]);
}

void SourceHighlighter::highlightBlock(const QString& text) {
    for (const SourceToken& token : tokenizeLine(text, rules_))
        setFormat(int(token.start), int(token.length), formats_[int(token.kind)]);
}
