#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A program and its arguments, started as they stand: no shell reads them.
struct CommandLine {
    QString program;
    QStringList arguments;
    bool operator==(const CommandLine&) const = default;
};

struct ChildResult {
    bool started = false;
    QString error; // why it could not be started, after the path of the folder or the program
    QByteArray standardOutput, standardError;
    // How it ended: its exit status, or the number of the signal that ended it.
    bool signalled = false;
    int exitCode = 0;
};

// Whether the child's standard error is kept apart or goes into standardOutput with its
// standard output, in the order the child wrote them.
enum class ErrorOutput { Apart, Merged };

// Runs the command in folder (the current folder when empty) and waits for it to end. Its
// standard input is empty, so a child that reads it ends instead of holding the editor.
ChildResult runChild(const CommandLine& command, const QString& folder,
                     ErrorOutput errors = ErrorOutput::Apart);

// The lines of a child's output: a final line feed ends the last line, carriage returns before a
// line feed go with it.
QStringList outputLines(const QByteArray& bytes);
