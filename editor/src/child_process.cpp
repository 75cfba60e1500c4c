#include "child_process.h"

#include <QFile>
#include <QProcess>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Why the folder cannot be a child's working folder; 0 when it can.
int folderFault(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    struct stat status {};
    if (::stat(path.constData(), &status) != 0) return errno;
    if (!S_ISDIR(status.st_mode)) return ENOTDIR;
    return ::faccessat(AT_FDCWD, path.constData(), X_OK, AT_EACCESS) == 0 ? 0 : errno;
}

} // namespace

ChildResult runChild(const CommandLine& command, const QString& folder, ErrorOutput errors) {
    ChildResult result;
    // Each fault names the path it lies in: the folder, else the program.
    if (!folder.isEmpty()) {
        if (const int fault = folderFault(folder)) {
            result.error =
                folder + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(fault));
            return result;
        }
    }
    QProcess child;
    child.setProgram(command.program);
    child.setArguments(command.arguments);
    if (!folder.isEmpty()) child.setWorkingDirectory(folder);
    child.setStandardInputFile(QProcess::nullDevice());
    if (errors == ErrorOutput::Merged) child.setProcessChannelMode(QProcess::MergedChannels);
    child.start();
    if (!child.waitForStarted(-1)) {
        result.error = command.program + QStringLiteral(": ") + child.errorString();
        return result;
    }
    result.started = true;
    // Both pipes are drained while waiting, so a child with much output never blocks on them.
    child.waitForFinished(-1);
    result.standardOutput = child.readAllStandardOutput();
    if (errors == ErrorOutput::Apart) result.standardError = child.readAllStandardError();
    result.signalled = child.exitStatus() == QProcess::CrashExit;
    result.exitCode = child.exitCode();
    return result;
}

QStringList outputLines(const QByteArray& bytes) {
    if (bytes.isEmpty()) return {};
    QString text = QString::fromLocal8Bit(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text.endsWith(u'\n')) text.chop(1);
    return text.split(u'\n');
}
