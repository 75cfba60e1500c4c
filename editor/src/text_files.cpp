#include "text_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

std::optional<QString> loadSourceText(const QString& path) {
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    QString text = QString::fromUtf8(file.readAll());
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text.endsWith(u'\n')) text.chop(1);
    return text;
}

QByteArray sourceFileBytes(const QString& text) {
    return text.isEmpty() ? QByteArray() : (text + u'\n').toUtf8();
}

QString writeFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return path + QStringLiteral(": ") + file.errorString();
    file.write(bytes);
    if (!file.commit()) return path + QStringLiteral(": ") + file.errorString();
    return {};
}
