// The Execute table, its shortcut buttons, the Output page and the terminal.
#include "form1.h"

#include "execute_table.h"
#include "message_service.h"
#include "terminal_line.h"
#include "text_files.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

namespace {

const QPoint kTerminalMessagePosition(1200, 600);
const QString kSourceExtension = QStringLiteral(".KLV");

// The file's path, links resolved, without the extension of its name.
QString pathWithoutExtension(const QString& file) {
    const QFileInfo info(file);
    const QString path =
        info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    const qsizetype slash = path.lastIndexOf(u'/'), dot = path.lastIndexOf(u'.');
    return dot > slash ? path.left(dot) : path;
}

// The program file an Executable names, in its Working Directory; empty for a name that the
// search path finds, and for a file that is not there.
QString programPath(const QString& folder, const QString& executable) {
    if (!executable.contains(u'/')) return {};
    const QDir base(folder.isEmpty() ? QDir::currentPath() : folder);
    return QFileInfo(base.absoluteFilePath(executable)).canonicalFilePath();
}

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
    // A command works on the saved file; when the save fails it would work on stale text. The
    // placeholders name the file the save wrote, which for a new file is the name typed then.
    const std::optional<QString> saved = SAVEFILE();
    if (!saved) return;
    const QString folder = cell(WorkingDirectory), executable = cell(Executable);
    if (!mayRunProgram(programPath(folder, executable), *saved)) return;
    const QString parameter = GETPARAMETER(cell(Parameter), *saved);
    const bool succeeded = RUNEXTERNAL(folder, executable, parameter);
    // A command given the file's name builds it; its program is the file's path without its
    // extension.
    if (parameter != cell(Parameter)) {
        if (succeeded)
            failedBuilds_.erase(pathWithoutExtension(*saved));
        else
            failedBuilds_.insert(pathWithoutExtension(*saved));
    }
}

bool TForm1::mayRunProgram(const QString& program, const QString& source) {
    if (program.isEmpty()) return true;
    // The program is built beside its source, under the source's name without its extension.
    const QString built = pathWithoutExtension(source) == program ? source
                          : QFileInfo(program + kSourceExtension).isFile()
                              ? program + kSourceExtension
                              : QString();
    if (built.isEmpty()) return true;
    if (failedBuilds_.count(program))
        return MessageService::confirmed(
            QStringLiteral("%1: the last build of %2 failed, so this program was built from an "
                           "older text - do you still want to run it")
                .arg(program, built));
    const std::optional<FileStamp> programStamp = stampOf(program), sourceStamp = stampOf(built);
    if (programStamp && sourceStamp && programStamp->modifiedNs < sourceStamp->modifiedNs)
        return MessageService::confirmed(
            QStringLiteral("%1 is older than its source %2 - do you still want to run it")
                .arg(program, built));
    return true;
}

bool TForm1::RUNEXTERNAL(const QString& folder, const QString& executable,
                         const QString& parameter) {
    ChildResult result;
    {
        WaitCursor wait;
        result = runChild(executeCommand(executable, parameter), folder, ErrorOutput::Merged);
    }
    if (!result.started) {
        MessageService::reportError(result.error);
        return false;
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
    return !result.signalled && result.exitCode == 0;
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
