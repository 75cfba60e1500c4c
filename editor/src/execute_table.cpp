/*
 * Turns an Execute row into a command: GETPARAMETER puts in the active file's name, then
 * executeCommand chooses the program.
 */
#include "execute_table.h"

QString GETPARAMETER(const QString& parameter, const QString& fileName) {
    const QString name = fileName.mid(fileName.lastIndexOf(u'/') + 1);
    if (parameter.startsWith(QLatin1String("*.*"))) return name;
    if (parameter == QLatin1String("*.")) {
        // Only the last extension goes: "a.tar.gz" gives "a.tar".
        const qsizetype dot = name.lastIndexOf(u'.');
        return dot < 0 ? name : name.left(dot);
    }
    return parameter;
}

CommandLine executeCommand(const QString& executable, const QString& parameter) {
    if (executable == QLatin1String("zsh")) return {QStringLiteral("xdg-open"), {parameter}};
    return {executable, {parameter}};
}
