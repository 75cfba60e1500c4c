#include "child_process.h"

#include <QProcess>

ChildResult runChild(const CommandLine& command, const QString& folder) {
    QProcess child;
    child.setProgram(command.program);
    child.setArguments(command.arguments);
    if (!folder.isEmpty()) child.setWorkingDirectory(folder);
    child.setStandardInputFile(QProcess::nullDevice());
    child.start();
    ChildResult result;
    if (!child.waitForStarted(-1)) {
        result.error = child.errorString();
        return result;
    }
    result.started = true;
    // Both pipes are drained while waiting, so a child with much output never blocks on them.
    child.waitForFinished(-1);
    result.standardOutput = child.readAllStandardOutput();
    result.standardError = child.readAllStandardError();
    return result;
}

QStringList outputLines(const QByteArray& bytes) {
    if (bytes.isEmpty()) return {};
    QString text = QString::fromLocal8Bit(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text.endsWith(u'\n')) text.chop(1);
    return text.split(u'\n');
}
