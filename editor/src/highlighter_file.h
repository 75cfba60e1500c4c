#pragma once

#include <QColor>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

// The kinds of token a source line is cut into; each has one attribute of colour and style.
enum class TokenKind { String, Number, Symbol, Comment, Identifier, Constant, Keyword };
constexpr int kTokenKinds = 7;

struct TokenAttribute {
    QColor foreground; // invalid: the editor's own text colour
    bool bold = false, italic = false, underline = false, strikeOut = false;
};

constexpr int kMaxCodeTreePatterns = 16;

// Everything a highlighter file sets for one tab.
struct HighlighterRules {
    QStringList codeTree; // patterns in capitals, at most kMaxCodeTreePatterns
    QChar stringDelimiter = u'"';
    bool asmComments = false; // ';' starts a comment that runs to the end of the line
    std::array<TokenAttribute, kTokenKinds> attributes = defaultAttributes();
    QSet<QString> keywords, constants; // in capitals; a source word matches in any case

    const TokenAttribute& attribute(TokenKind kind) const { return attributes[int(kind)]; }
    static std::array<TokenAttribute, kTokenKinds> defaultAttributes();
};

struct HighlighterFileResult {
    HighlighterRules rules;
    bool found = false;            // the file could be opened
    bool codeTreeOverflow = false; // a seventeenth pattern stopped the reading
    QString conversionError;       // a colour text that is no colour stopped the reading
};

// "Highlight" followed by the extension (with its dot) names the highlighter file of a source.
QString highlighterFileName(const QString& extension);

HighlighterFileResult parseHighlighterFile(const QByteArray& bytes);
HighlighterFileResult readHighlighterFile(const QString& path);
