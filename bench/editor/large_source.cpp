// Quillpad on a 50,000-line source, offscreen: opening it as a tab does (loading it into an
// editor, which highlights every line as the text arrives, and building and showing its code
// tree), and a Replace All of its 44,000 occurrences of one name in a shown tab. And a file of
// one 5 MB line: what one blink of the caret costs while the window is idle, and how far the
// horizontal scroll bar reaches.
#include "code_tree_view.h"
#include "editor_tab.h"
#include "highlighter_file.h"
#include "source_edit.h"
#include "source_highlighter.h"
#include "text_files.h"
#include "text_search.h"

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

constexpr int kLines = 50'000;
constexpr int kReplacedLines = kLines / 25 * 22; // the statement lines

const QByteArray kHighlighter =
    "<CodeTree>\nPROC\n</CodeTree>\n<StringDelimiter>\nsdSingleQuote\n"
    "<CommentStyle>\ncsAsmStyle\n<ForegroundColours>\nKeyword = clYellow\n"
    "Comment = clGreen\nString = clRed\n</ForegroundColours>\n<Keywords>\nMOVE\n"
    "@DISPLAY\nIF\nEND-IF\n</Keywords>\nend\n";

// Routines nest three deep every 25 lines; the rest are statements with strings and comments.
QString largeSourcePath(const QTemporaryDir& folder) {
    QByteArray text;
    for (int line = 1; line <= kLines; ++line) {
        switch (line % 25) {
        case 1:
            text += "PROC A" + QByteArray::number(line % 9 + 1) + "_ROUTINE\n";
            break;
        case 8:
            text += "  PROC B11_PART ; the inner part\n";
            break;
        case 15:
            text += "    PROC C111_STEP\n";
            break;
        default:
            text += "    MOVE 'Total: ' , W_LINE ; keep 12.50 for later\n";
        }
    }
    const QString path = folder.filePath("LARGE.KLV");
    writeFileAtomically(path, text);
    return path;
}

void BM_OpenLargeSource(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = largeSourcePath(folder);
    const HighlighterRules rules = parseHighlighterFile(kHighlighter).rules;
    QTreeWidget codeView;
    for (auto _ : state) {
        EditorTab tab(4, rules);
        tab.load(SourceFile::fromBytes(readWholeFile(path).bytes));
        fillCodeView(codeView, path, buildCodeTree(rules.codeTree, tab.editor()->lines()));
        if (tab.editor()->document()->lastBlock().layout()->formats().isEmpty())
            state.SkipWithError("the text was not highlighted");
    }
    state.counters["lines"] = kLines;
}
BENCHMARK(BM_OpenLargeSource)->Unit(benchmark::kMillisecond)->Iterations(5);

// The time from the button to a window that answers again: the replacing, the highlighting of the
// changed lines and the repaint.
void BM_ReplaceAllLargeSource(benchmark::State& state) {
    QTemporaryDir folder;
    const QString text = SourceFile::fromBytes(readWholeFile(largeSourcePath(folder)).bytes).text();
    EditorTab tab(4, parseHighlighterFile(kHighlighter).rules);
    tab.resize(1200, 700);
    tab.show();
    SearchOptions options;
    options.replace = SearchOptions::Replace::All;
    int replaced = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tab.editor()->setPlainText(text);
        QApplication::processEvents();
        state.ResumeTiming();
        replaced = searchReplace(*tab.editor(), "W_LINE", "W_ROW", options, [] { return true; });
        QApplication::processEvents();
    }
    if (replaced != kReplacedLines) state.SkipWithError("not every occurrence was replaced");
    state.counters["replaced"] = replaced;
}
BENCHMARK(BM_ReplaceAllLargeSource)->Unit(benchmark::kMillisecond)->Iterations(3);

// One blink repaints the caret's rectangle, which draws the line it lies on. The counters give
// the horizontal scroll bar's reach and the pixels the line needs; a reach short of the width
// leaves the line's end out of sight.
void BM_CaretBlinkOnAFiveMegabyteLine(benchmark::State& state) {
    QString line(5'000'000, u'x');
    for (qsizetype column = 0; column < line.size(); column += 10)
        line[column] = u' ';
    SourceEdit editor(0);
    editor.resize(1200, 700);
    editor.setPlainText(line);
    editor.show();
    QApplication::processEvents();
    for (auto _ : state)
        editor.viewport()->repaint(editor.cursorRect());
    state.counters["scroll_reach_px"] = editor.horizontalScrollBar()->maximum();
    state.counters["line_width_px"] =
        double(editor.fontMetrics().horizontalAdvance(u'x')) * double(line.size());
}
BENCHMARK(BM_CaretBlinkOnAFiveMegabyteLine)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
