// The Execute table, its shortcut buttons, the Output page and the terminal.
#include "form1.h"

#include "execute_table.h"
#include "message_service.h"
#include "terminal_line.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

namespace {

const QPoint kTerminalMessagePosition(1200, 600);

// Shows the wait cursor for as long as it lives.
struct WaitCursor {
    WaitCursor() {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QApplication::processEvents();
    }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

void TForm1::RunExtGridDblClick(int gridRow) {
    if (gridRow >= 1 && gridRow < kExecuteGridRows) runRow(gridRow);
}

void TForm1::ShortcutClick(QPushButton* button) {
    for (int gridRow = 1; gridRow < kExecuteGridRows; ++gridRow)
        if (runExtGrid_->item(gridRow - 1, Name)->text() == button->text()) return runRow(gridRow);
}

void TForm1::runRow(int gridRow) {
    if (editPages_->count() == 0) return;
    auto cell = [&](int column) { return runExtGrid_->item(gridRow - 1, column)->text(); };
    RUNEXTERNAL(cell(WorkingDirectory), cell(Executable),
                GETPARAMETER(cell(Parameter), state.FILES[editPages_->currentIndex()].FileName));
}

void TForm1::RUNEXTERNAL(const QString& folder, const QString& executable,
                         const QString& parameter) {
    // A command works on the saved file; when the save fails it would work on stale text.
    if (!SAVEFILE()) return;
    ChildResult result;
    {
        WaitCursor wait;
        result = runChild(executeCommand(executable, parameter), folder, ErrorOutput::Merged);
    }
    if (!result.started) {
        MessageService::reportError(result.error);
        return;
    }
    // Both streams, as the command wrote them: a compiler's or assembler's complaint shows
    // beside the report that came before it, and a command that failed says so.
    QStringList output = outputLines(result.standardOutput);
    if (result.signalled)
        output << QStringLiteral("%1 was ended by signal %2").arg(executable).arg(result.exitCode);
    else if (result.exitCode != 0)
        output
            << QStringLiteral("%1 ended with exit status %2").arg(executable).arg(result.exitCode);
    showOutput(output);
}

void TForm1::showOutput(const QStringList& lines) {
    outputMemo_->setPlainText(lines.join(u'\n'));
    if (!state.TOOLSYES) TOOLS();
    toolsPages_->setCurrentIndex(OutputPage);
    // The last lines say how the command ended: the page opens on them.
    outputMemo_->moveCursor(QTextCursor::End);
    outputAtEnd_ = true;
    outputMemo_->verticalScrollBar()->setValue(outputMemo_->verticalScrollBar()->maximum());
}

void TForm1::TerminalInKeyDown(int qtKey) {
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) {
        const QString typed = terminalIn_->text();
        if (state.CMDSIDX == -1) {
            state.CMDSIDX = state.CMDS.size();
            state.CMDS << typed;
        }
        if (state.CMDS[state.CMDSIDX] != typed) {
            state.CMDSIDX = state.CMDS.size();
            state.CMDS << typed;
        }
        TERMINAL(state.CMDS[state.CMDSIDX]);
        terminalIn_->clear();
    } else if (qtKey == Qt::Key_Up && state.CMDSIDX > 0) {
        terminalIn_->setText(state.CMDS[--state.CMDSIDX]);
    } else if (qtKey == Qt::Key_Down && state.CMDSIDX < state.CMDS.size() - 1) {
        terminalIn_->setText(state.CMDS[++state.CMDSIDX]);
    }
}

void TForm1::TERMINAL(const QString& line) {
    state.PWD = QDir::currentPath();
    const QStringList words = terminalWords(line);
    const QString command = words[0].toUpper();
    if (command == QLatin1String("CD")) {
        // Without a folder, as in a shell, the terminal goes home.
        const QString word = words.value(1);
        const QString folder = word.isEmpty()          ? QDir::homePath()
                               : word.startsWith(u'/') ? word
                                                       : state.PWD + u'/' + word;
        if (!QDir::setCurrent(folder)) {
            MessageService::confirm(QStringLiteral("Invalid Directory"),
                                    MessageService::Buttons::Cancel, kTerminalMessagePosition);
            return;
        }
        state.PWD = QDir::currentPath();
        terminalOut_->appendPlainText(state.PWD);
        return;
    }
    if (command == QLatin1String("CLEAR")) {
        terminalOut_->clear();
        terminalOut_->appendPlainText(state.PWD);
        return;
    }
    const ChildResult result = runChild({words[0], words.mid(1)}, state.PWD);
    if (!result.started)
        MessageService::confirm(QStringLiteral("Executable not found"),
                                MessageService::Buttons::Cancel, kTerminalMessagePosition);
    for (const QString& output : terminalLines(result.standardOutput))
        terminalOut_->appendPlainText(output);
    terminalOut_->appendPlainText(state.PWD);
    terminalOut_->moveCursor(QTextCursor::End);
}
