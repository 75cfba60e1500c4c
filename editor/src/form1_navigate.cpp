// Go to line, the caret position, bookmarks and the comparison of the two compare editors.
#include "form1.h"

#include "message_service.h"
#include "source_edit.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTextBlock>

#include <optional>

namespace {

enum BookmarkColumn { LineNo, Comment };

// A line number typed or stored as text; a text that is no whole number is reported.
std::optional<int> wholeNumber(const QString& text) {
    bool ok = false;
    const int number = text.toInt(&ok);
    if (ok) return number;
    MessageService::reportError(QStringLiteral("\"%1\" is an invalid integer").arg(text));
    return std::nullopt;
}

QString lineOrEmpty(const QStringList& lines, int index) {
    return index < lines.size() ? lines[index] : QString();
}

} // namespace

void TForm1::goToLine() {
    TOOLS();
    const std::optional<int> line = wholeNumber(tJumpLineNo_->text());
    if (line && state.FOCUSEDSYNEDIT) state.FOCUSEDSYNEDIT->setTopLine(*line);
}

void TForm1::showCursorPos() {
    if (!state.FOCUSEDSYNEDIT) return;
    cursorPos_->setText(QStringLiteral("Current Row=%1 Col=%2")
                            .arg(state.FOCUSEDSYNEDIT->caretLine())
                            .arg(state.FOCUSEDSYNEDIT->caretColumn()));
}

void TForm1::ADDBOOKMARK() {
    if (!state.FOCUSEDSYNEDIT) return;
    const int line = state.FOCUSEDSYNEDIT->caretLine();
    const std::optional<QString> comment = MessageService::inputQuery(
        QStringLiteral("Add Bookmark"), QStringLiteral("Enter a comment for this Bookmark"),
        state.FOCUSEDSYNEDIT->textCursor().block().text());
    if (!comment) return;
    const int row = state.BOOKMARKROW++; // grid row BOOKMARKROW is table row BOOKMARKROW - 1
    bookmarkGrid_->insertRow(row);
    auto* number = new QTableWidgetItem(QString::number(line));
    number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bookmarkGrid_->setItem(row, LineNo, number);
    bookmarkGrid_->setItem(row, Comment, new QTableWidgetItem(*comment));
}

void TForm1::BookmarkGridDblClick(int gridRow) {
    const QTableWidgetItem* cell = bookmarkGrid_->item(gridRow - 1, LineNo);
    if (!cell || cell->text().isEmpty()) return;
    const std::optional<int> line = wholeNumber(cell->text());
    if (!line) return;
    if (state.FOCUSEDSYNEDIT) state.FOCUSEDSYNEDIT->setTopLine(*line);
    if (state.TOOLSYES) TOOLS();
    focusActiveEditor();
}

void TForm1::compareFiles() {
    // Every press answers: a difference, none left, or nothing to compare.
    auto tell = [](const QString& text) {
        MessageService::confirm(text, MessageService::Buttons::Cancel, QPoint(200, 150));
    };
    if (!state.SYNEDIT0 || !state.SYNEDIT1)
        return tell(QStringLiteral("Compare Files needs two open tabs: it compares the first two"));
    SourceEdit& file1 = *state.SYNEDIT0;
    SourceEdit& file2 = *state.SYNEDIT1;
    const QStringList lines1 = file1.lines(), lines2 = file2.lines();
    // i and j are the lines above the compared ones, starting at each editor's top line; the
    // comparison goes on to the end of the longer file, a line past a file's end being empty.
    const int top1 = file1.topLine();
    for (int i = top1, j = file2.topLine(); i < int(lines1.size()) || j < int(lines2.size());
         ++i, ++j) {
        if (lineOrEmpty(lines1, i) == lineOrEmpty(lines2, j)) continue;
        tell(QStringLiteral("File 1 and File 2 differ at line %1").arg(i + 1));
        file1.setTopLine(i + 1);
        file2.setTopLine(j + 1);
        return;
    }
    tell(QStringLiteral("File 1 and File 2 do not differ from line %1 on").arg(top1 + 1));
}
