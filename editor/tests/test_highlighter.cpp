// Highlighter files: what each tag sets, and the format every token of a line gets.
#include "editor_window.h"
#include "highlighter_file.h"
#include "source_highlighter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

namespace {

// Three tests read this one file, so a changed line shifts their expected rows. The section lines
// vary on purpose: with and without blanks round the equals sign, a leading blank, upper and lower
// case, two number forms for a colour, and a name that is no token kind.
const QByteArray kKelvraHighlighter = "<CodeTree>\n"
                                      "  proc\n"
                                      "</CodeTree>\n"
                                      "<StringDelimiter>\n"
                                      "sdSingleQuote\n"
                                      "<CommentStyle>\n"
                                      "csAsmStyle\n"
                                      "<ForegroundColours>\n"
                                      "Keyword = clRed\n"
                                      " comment=clGreen\n"
                                      "STRING = $0000FF\n"
                                      "Number = 16776960\n"
                                      "Unknown = clBlue\n"
                                      "</ForegroundColours>\n"
                                      "<Styles>\n"
                                      "KEYWORD = fsBold fsUnderline\n"
                                      "Comment = fsItalic\n"
                                      "Constant = fsStrikeOut\n"
                                      "Identifier = none\n"
                                      "</Styles>\n"
                                      "<Constants>\n"
                                      "  c_true\n"
                                      "</Constants>\n"
                                      "<Keywords>\n"
                                      "@display\n"
                                      "MOVE\n"
                                      "</Keywords>\n"
                                      "end\n";

QString kindName(TokenKind kind) {
    // Indexed by the enum's value, so the names must stand in the order in which TokenKind
    // declares its kinds. A new kind needs its name at the same place.
    static const char* names[] = {"string",     "number",   "symbol", "comment",
                                  "identifier", "constant", "keyword"};
    return QLatin1String(names[int(kind)]);
}

// "text:kind" for every token of a line.
QStringList describeTokens(const QString& line, const HighlighterRules& rules) {
    QStringList tokens;
    // The text is cut from the line itself, so it keeps the case as typed: "Move" matched against
    // MOVE is listed as "Move:keyword". Blanks between tokens leave no entry.
    for (const SourceToken& token : tokenizeLine(line, rules))
        tokens << line.mid(token.start, token.length) + u':' + kindName(token.kind);
    return tokens;
}

// Colour name or "-", then b/i/u/s for the styles set.
QString describeFormat(const QTextCharFormat& format) {
    // An unset foreground still returns a brush, whose colour is black. Asking for the property
    // first keeps "no colour" apart from a real "#000000".
    QString text = format.hasProperty(QTextFormat::ForegroundBrush)
                       ? format.foreground().color().name()
                       : QStringLiteral("-");
    // The letters are added in a fixed order, so a bold and underlined red reads "#ff0000bu" and
    // the expected strings must follow that order.
    if (format.fontWeight() == QFont::Bold) text += u'b';
    if (format.fontItalic()) text += u'i';
    if (format.fontUnderline()) text += u'u';
    if (format.fontStrikeOut()) text += u's';
    return text;
}

} // namespace

// QtTest runs the private slots in the order declared here and fills a test's rows from the slot
// of the same name ending in _data. Rename both together, or QFETCH finds no columns.
class HighlighterTest : public QObject {
    Q_OBJECT
  private slots:
    void eachTokenGetsItsKind_data();
    void eachTokenGetsItsKind();
    void eachKindGetsItsFormat_data();
    void eachKindGetsItsFormat();
    void theEditorDocumentIsPaintedWithThoseFormats();
    void tagsAndTheirEdges_data();
    void tagsAndTheirEdges();
    void aSeventeenthPatternStopsTheReading();
    void aColourThatIsNoColourStopsTheReading_data();
    void aColourThatIsNoColourStopsTheReading();
    void theShippedKelvraFileColoursASource();
    void theShippedKelvraFileKnowsEveryStatement();
};

void HighlighterTest::eachTokenGetsItsKind_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("tokens");
    QTest::newRow("keyword, identifier, symbol, number")
        << "   Move 10 , TOTAL"
        << QStringList{"Move:keyword", "10:number", ",:symbol", "TOTAL:identifier"};
    // The first semicolon is inside the quotes and stays part of the string. The second one starts
    // a comment that takes the rest of the line, blanks included, as one token.
    QTest::newRow("statement word with @ and a string")
        << "@DISPLAY 'Hello; world' ; say hi"
        << QStringList{"@DISPLAY:keyword", "'Hello; world':string", "; say hi:comment"};
    QTest::newRow("a string left open runs to the end")
        << "x = 'open" << QStringList{"x:identifier", "=:symbol", "'open:string"};
    QTest::newRow("double quotes are no strings here")
        << "\"a\"" << QStringList{"\":symbol", "a:identifier", "\":symbol"};
    // IF is in neither word list of the file above, so it is an identifier. "!=" and "3.25" must
    // each come out as one token, not be split at the second character or at the point.
    QTest::newRow("constants in any case, decimals")
        << "IF C_TRUE != 3.25"
        << QStringList{"IF:identifier", "C_TRUE:constant", "!=:symbol", "3.25:number"};
    // "proc" stands in the CodeTree section, which does not make it a keyword. Digits and the
    // underscore stay inside the identifier.
    QTest::newRow("a routine heading")
        << "PROC A1_Init" << QStringList{"PROC:identifier", "A1_Init:identifier"};
    QTest::newRow("blank line") << "   " << QStringList{};
}

void HighlighterTest::eachTokenGetsItsKind() {
    QFETCH(QString, line);
    QFETCH(QStringList, tokens);
    QCOMPARE(describeTokens(line, parseHighlighterFile(kKelvraHighlighter).rules), tokens);
}

void HighlighterTest::eachKindGetsItsFormat_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("format");
    QTest::newRow("keyword: red, bold and underlined") << int(TokenKind::Keyword) << "#ff0000bu";
    QTest::newRow("comment: green, italic only") << int(TokenKind::Comment) << "#008000i";
    // The lowest byte of the number is red: $0000FF has FF there and zero for green and blue,
    // which Qt writes as #ff0000.
    QTest::newRow("string: $0000FF is red") << int(TokenKind::String) << "#ff0000";
    // 16776960 is $FFFF00: blue FF, green FF, red 00. In Qt's red-green-blue order that is
    // #00ffff.
    QTest::newRow("number: 16776960 is aqua") << int(TokenKind::Number) << "#00ffff";
    // The file gives constants a style line but no colour line, so the colour stays unset and
    // shows as "-".
    QTest::newRow("constant: struck out") << int(TokenKind::Constant) << "-s";
    QTest::newRow("identifier: a style line naming none clears it")
        << int(TokenKind::Identifier) << "-";
    QTest::newRow("symbol: untouched") << int(TokenKind::Symbol) << "-";
}

void HighlighterTest::eachKindGetsItsFormat() {
    QFETCH(int, kind);
    QFETCH(QString, format);
    const HighlighterRules rules = parseHighlighterFile(kKelvraHighlighter).rules;
    QCOMPARE(describeFormat(formatFor(rules.attribute(TokenKind(kind)))), format);
}

void HighlighterTest::theEditorDocumentIsPaintedWithThoseFormats() {
    QTextDocument document(QStringLiteral("MOVE 'a' ; done"));
    SourceHighlighter highlighter(parseHighlighterFile(kKelvraHighlighter).rules, &document);
    // A syntax highlighter attached to a document puts off its first pass to the event loop, which
    // does not run here. This call paints at once, before the formats are read.
    highlighter.rehighlight();
    QStringList painted;
    // The highlighter leaves its formats in the block's layout and not in the text's own character
    // formats, so they have to be read from there.
    for (const QTextLayout::FormatRange& range : document.firstBlock().layout()->formats())
        painted << document.firstBlock().text().mid(range.start, range.length) + u'=' +
                       describeFormat(range.format);
    QCOMPARE(painted, (QStringList{"MOVE=#ff0000bu", "'a'=#ff0000", "; done=#008000i"}));
}

void HighlighterTest::tagsAndTheirEdges_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("tokens");
    // With nothing read, the defaults show: double quotes delimit strings, the semicolon is a
    // plain symbol and no word is a keyword.
    QTest::newRow("no file content: double-quoted strings, no comments, no keywords")
        << QByteArray() << "MOVE \"a\" ;x"
        << QStringList{"MOVE:identifier", "\"a\":string", ";:symbol", "x:identifier"};
    // The value is compared with its trailing blank, so it does not count as sdSingleQuote. Double
    // quotes remain the delimiter: 'a' falls into three tokens while "b" stays one.
    QTest::newRow("a delimiter value with a trailing blank changes nothing")
        << QByteArray("<STRINGDELIMITER>\nsdSingleQuote \nend\n") << "'a' \"b\""
        << QStringList{"':symbol", "a:identifier", "':symbol", "\"b\":string"};
    // A value on the last line is not used, which is why the other test files close with a spare
    // "end" line.
    QTest::newRow("the delimiter on the file's last line is not taken")
        << QByteArray("<StringDelimiter>\nsdSingleQuote") << "'a'"
        << QStringList{"':symbol", "a:identifier", "':symbol"};
    QTest::newRow("a keyword section running to the end loses its last line")
        << QByteArray("<Keywords>\nMOVE\nCALL\n") << "MOVE CALL"
        << QStringList{"MOVE:keyword", "CALL:identifier"};
    // </Constants> closes the keyword section although it does not match, so CALL is outside it
    // and stays an identifier. Reading goes on after that, as the comment style further down still
    // takes effect.
    QTest::newRow("tags after blanks and in any case; a closing line of another tag ends a section")
        << QByteArray("   <keywords>\nMOVE\n</Constants>\nCALL\n<commentstyle>\ncsAsmStyle\nend\n")
        << "MOVE CALL ;c" << QStringList{"MOVE:keyword", "CALL:identifier", ";c:comment"};
    QTest::newRow("another comment style changes nothing")
        << QByteArray("<CommentStyle>\ncsCStyle\nend\n") << "a ;b"
        << QStringList{"a:identifier", ";:symbol", "b:identifier"};
}

void HighlighterTest::tagsAndTheirEdges() {
    QFETCH(QByteArray, file);
    QFETCH(QString, line);
    QFETCH(QStringList, tokens);
    QCOMPARE(describeTokens(line, parseHighlighterFile(file).rules), tokens);
}

void HighlighterTest::aSeventeenthPatternStopsTheReading() {
    QByteArray file = "<CodeTree>\n";
    // The blank on either side of the name tests the trimming: the leading one goes, the trailing
    // one is kept, and the letters are raised, so " pat1 " is stored as "PAT1 ".
    for (int n = 1; n <= 17; ++n)
        file += " pat" + QByteArray::number(n) + " \n";
    // The keyword section comes after the overflow, so an empty keyword list shows that reading
    // ended at the seventeenth pattern. The sixteen before it are kept.
    file += "</CodeTree>\n<Keywords>\nMOVE\n</Keywords>\nend\n";
    const HighlighterFileResult result = parseHighlighterFile(file);
    QVERIFY(result.codeTreeOverflow);
    QCOMPARE(result.rules.codeTree.size(), 16);
    QCOMPARE(result.rules.codeTree.first(), QString("PAT1 "));
    QCOMPARE(result.rules.codeTree.last(), QString("PAT16 "));
    QVERIFY(result.rules.keywords.isEmpty());
}

void HighlighterTest::aColourThatIsNoColourStopsTheReading_data() {
    QTest::addColumn<QByteArray>("colourLine");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown name") << QByteArray("Keyword = clBright")
                                  << "\"clBright\" is an invalid integer";
    // An empty line inside the colour section is not skipped. It is converted like a value and
    // fails with an empty text in the message.
    QTest::newRow("empty line") << QByteArray("") << "\"\" is an invalid integer";
    // Without an equals sign the whole line is taken as the value, so the message quotes "Keyword"
    // itself.
    QTest::newRow("no equals sign, unknown attribute")
        << QByteArray("Keyword") << "\"Keyword\" is an invalid integer";
}

void HighlighterTest::aColourThatIsNoColourStopsTheReading() {
    QFETCH(QByteArray, colourLine);
    QFETCH(QString, error);
    // The bad line has a section before it and a valid colour and another section after it. What
    // was read earlier is kept, while the Comment colour and the constants are not reached.
    const HighlighterFileResult result = parseHighlighterFile(
        "<Keywords>\nMOVE\n</Keywords>\n<ForegroundColours>\n" + colourLine +
        "\nComment = clRed\n</ForegroundColours>\n<Constants>\nC_TRUE\n</Constants>\nend\n");
    QCOMPARE(result.conversionError, error);
    QVERIFY(result.rules.keywords.contains("MOVE"));
    QVERIFY(!result.rules.attribute(TokenKind::Comment).foreground.isValid());
    QVERIFY(result.rules.constants.isEmpty());
}

// The highlighter file that ships for Kelvra sources.
const QString kShippedKelvraFile = QStringLiteral(KELVRA_SOURCE_DIR "/editor/config/Highlight.KLV");

void HighlighterTest::theShippedKelvraFileColoursASource() {
    EditorWindow window;
    // QFile::copy does not overwrite, so this also fails if the window's config folder already
    // holds a file of that name. The copy has to be there before the window starts.
    QVERIFY(QFile::copy(kShippedKelvraFile, window.config.filePath("Highlight.KLV")));
    writeAll(window.path("report.KLV"),
             "%include \"include/BEGIN.INSTRUCTIONS\"\n"
             "        @DISPLAY 'Total ', n_Total, 2.5, LF   ; the total\n"
             "        @BEGIN_SUB A1_Show\n");
    window.start();
    window.open("report.KLV");
    // Block numbers count from 0, so 1 is the @DISPLAY line, the second of the source.
    const QTextBlock line = window.editor(0)->document()->findBlockByNumber(1);
    QStringList painted;
    for (const QTextLayout::FormatRange& range : line.layout()->formats())
        painted << line.text().mid(range.start, range.length) + u'=' + describeFormat(range.format);
    QCOMPARE(painted, (QStringList{"@DISPLAY=#ffff00b", "'Total '=#00ff00", ",=#c0c0c0",
                                   "n_Total=-", ",=#c0c0c0", "2.5=#ffffff", ",=#c0c0c0",
                                   "LF=#ff00ff", "; the total=#808080i"}));
    QCOMPARE(window.form->state.FILES[0].CodeTree,
             (QStringList{"@BEGIN_SUB", "@BEGIN_FUNCTION", "%INCLUDE"}));
}

void HighlighterTest::theShippedKelvraFileKnowsEveryStatement() {
    const HighlighterFileResult file = readHighlighterFile(kShippedKelvraFile);
    // These three checks come before the word list because an overflow or a bad colour ends the
    // reading early, and the keywords would then look incomplete for another reason.
    QVERIFY(file.found);
    QVERIFY(!file.codeTreeOverflow);
    QCOMPARE(file.conversionError, QString());
    // Every statement word the statement library's reference lists is a keyword.
    const QByteArray reference = readAll(KELVRA_SOURCE_DIR "/runtime/include/REFERENCE.md");
    // Matches a backtick followed by an @ word and captures the word without the backtick. The
    // capture ends at the first character that is neither a letter nor an underscore.
    QRegularExpression statement(QStringLiteral("`(@[A-Za-z_]+)"));
    QStringList missing;
    for (const QRegularExpressionMatch& match : statement.globalMatch(QString(reference)))
        if (!file.rules.keywords.contains(match.captured(1).toUpper()))
            missing << match.captured(1);
    QCOMPARE(missing, QStringList());
    // These words do not start with @, so the pattern above cannot find them and they are checked
    // by name. QVERIFY2 prints the word that failed.
    for (const char* word : {"%INCLUDE", "%DEFINE", "FP_DEFAULTPICTURE"})
        QVERIFY2(file.rules.keywords.contains(QLatin1String(word)), word);
}

QTEST_MAIN(HighlighterTest)
#include "test_highlighter.moc"
