/*
 * Turns the text of a highlighter file into the rules that colour one editor tab.
 * readHighlighterFile opens the file and hands its bytes to parseHighlighterFile, which has a
 * Reader walk them once from top to bottom. The Reader looks for section tags and passes each
 * known one to a method that takes the section's lines and fills the shared result. A code tree
 * that is too long or a bad colour ends the walk early; what was set up to then is kept, and the
 * rest stays at its defaults.
 */
#include "highlighter_file.h"

#include "colour_text.h"
#include "line_reader.h"

#include <QFile>

#include <optional>

namespace {

// The attribute a content line names: the text before its first "=", trimmed, in any case.
std::optional<TokenKind> attributeNamed(const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    const QString name = equals < 0 ? QString() : line.left(equals).trimmed().toUpper();
    // Each kind needs its row here. A missing row would hold a null text, which equals the empty
    // name of a line without "=", and such lines would then set the String attribute.
    static const std::array<std::pair<const char*, TokenKind>, kTokenKinds> names = {{
        {"STRING", TokenKind::String},
        {"NUMBER", TokenKind::Number},
        {"SYMBOL", TokenKind::Symbol},
        {"COMMENT", TokenKind::Comment},
        {"IDENTIFIER", TokenKind::Identifier},
        {"CONSTANT", TokenKind::Constant},
        {"KEYWORD", TokenKind::Keyword},
    }};
    for (const auto& [text, kind] : names)
        if (name == QLatin1String(text)) return kind;
    return std::nullopt;
}

// Only the first "=" cuts the line, and a line without one is all value. The limit of 99
// characters is applied before trimming, so leading spaces count towards it: "Keyword = 255" gives
// " 255", then "255".
QString colourText(const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    const QString value = equals < 0 ? line : line.mid(equals + 1);
    return value.left(99).trimmed();
}

class Reader {
  public:
    explicit Reader(const QByteArray& bytes) : lines_(bytes) {}

    HighlighterFileResult run() {
        result_.found = true;
        lines_.take();
        // Tags match in any case. A line that is no known tag changes nothing, so unknown sections
        // are passed over line by line.
        while (lines_.hasMore() && readTag(lines_.current().toUpper()))
            lines_.take();
        // The result is moved out, so a Reader can run only once.
        return std::move(result_);
    }

  private:
    // Answers false when the rest of the file is not to be read.
    bool readTag(const QString& tag) {
        if (tag == QLatin1String("<CODETREE>")) return readCodeTree();
        if (tag == QLatin1String("<STRINGDELIMITER>"))
            readStringDelimiter();
        else if (tag == QLatin1String("<COMMENTSTYLE>"))
            readCommentStyle();
        else if (tag == QLatin1String("<FOREGROUNDCOLOURS>"))
            return readColours();
        else if (tag == QLatin1String("<STYLES>"))
            readStyles();
        else if (tag == QLatin1String("<CONSTANTS>"))
            readWords(result_.rules.constants);
        else if (tag == QLatin1String("<KEYWORDS>"))
            readWords(result_.rules.keywords);
        return true;
    }

    bool readCodeTree() {
        for (lines_.take(); !lines_.atSectionEnd(); lines_.take()) {
            // The check comes before the append, so exactly 16 patterns are fine. A seventeenth
            // sets the flag, and the sections after it are not read.
            if (result_.rules.codeTree.size() == kMaxCodeTreePatterns) {
                result_.codeTreeOverflow = true;
                return false;
            }
            result_.rules.codeTree << lines_.current().toUpper();
        }
        return true;
    }

    void readStringDelimiter() {
        const QString& value = lines_.take();
        if (!lines_.hasMore()) return;
        // Unlike the tags, the value must match in its exact case; any other value leaves the
        // delimiter as it was.
        if (value == QLatin1String("sdSingleQuote"))
            result_.rules.stringDelimiter = u'\'';
        else if (value == QLatin1String("sdDoubleQuote"))
            result_.rules.stringDelimiter = u'"';
    }

    void readCommentStyle() {
        const QString& value = lines_.take();
        if (lines_.hasMore() && value == QLatin1String("csAsmStyle"))
            result_.rules.asmComments = true;
    }

    bool readColours() {
        for (lines_.take(); !lines_.atSectionEnd(); lines_.take()) {
            const QString text = colourText(lines_.current());
            // The colour is converted before the name is looked up, so a bad colour stops the
            // reading even on a line that names no attribute.
            const std::optional<QColor> colour = colourFromText(text);
            if (!colour) {
                result_.conversionError = QStringLiteral("\"%1\" is an invalid integer").arg(text);
                return false;
            }
            if (auto kind = attributeNamed(lines_.current()))
                result_.rules.attributes[int(*kind)].foreground = *colour;
        }
        return true;
    }

    void readStyles() {
        for (lines_.take(); !lines_.atSectionEnd(); lines_.take()) {
            const QString& line = lines_.current();
            auto kind = attributeNamed(line);
            if (!kind) continue;
            TokenAttribute& attribute = result_.rules.attributes[int(*kind)];
            // All four styles are assigned, not added to the defaults: a Comment line without
            // "fsItalic" turns off the italic that defaultAttributes gave it. A kind with no line
            // keeps its default.
            attribute.bold = line.contains(QLatin1String("fsBold"));
            attribute.italic = line.contains(QLatin1String("fsItalic"));
            attribute.underline = line.contains(QLatin1String("fsUnderline"));
            attribute.strikeOut = line.contains(QLatin1String("fsStrikeOut"));
        }
    }

    void readWords(QSet<QString>& words) {
        for (lines_.take(); !lines_.atSectionEnd(); lines_.take())
            words << lines_.current().toUpper();
    }

    LineReader lines_;
    HighlighterFileResult result_;
};

} // namespace

std::array<TokenAttribute, kTokenKinds> HighlighterRules::defaultAttributes() {
    std::array<TokenAttribute, kTokenKinds> attributes{};
    attributes[int(TokenKind::Comment)].italic = true;
    attributes[int(TokenKind::Keyword)].bold = true;
    return attributes;
}

QString highlighterFileName(const QString& extension) {
    return QStringLiteral("Highlight") + extension;
}

HighlighterFileResult parseHighlighterFile(const QByteArray& bytes) {
    return Reader(bytes).run();
}

// A file that cannot be opened is no error here: the result has found false, no error text and the
// default rules.
HighlighterFileResult readHighlighterFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return parseHighlighterFile(file.readAll());
}
