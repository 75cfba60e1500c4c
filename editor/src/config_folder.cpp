/*
 * Takes the folder from the variable, or from the standard location when that is unset or empty,
 * and makes it absolute.
 */
#include "config_folder.h"

#include <QDir>
#include <QStandardPaths>

QString configFolder() {
    QString folder = qEnvironmentVariable("QUILLPAD_CONFIG_DIR");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                 QStringLiteral("/quillpad");
    folder = QDir(folder).absolutePath();
    return folder.endsWith(u'/') ? folder : folder + u'/';
}
