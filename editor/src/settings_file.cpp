#include "settings_file.h"

#include "line_reader.h"

#include <QFile>

namespace {

bool endsSection(const LineReader& reader) {
    return !reader.hasMore() || reader.current().startsWith(QLatin1String("</"));
}

ExecuteRow splitBuildLine(const QString& line) {
    const QStringList fields = line.split(u' ');
    auto field = [&](qsizetype i) { return i < fields.size() ? fields[i] : QString(); };
    return {field(0), field(1), field(2), field(3), field(4)};
}

void readFavourites(LineReader& reader, SettingsFile& settings) {
    for (reader.take(); !endsSection(reader); reader.take())
        settings.favourites << reader.current();
}

bool readTabWidth(LineReader& reader, SettingsFile& settings, QString& error) {
    for (reader.take(); !endsSection(reader); reader.take()) {
        bool ok = false;
        const qint64 width = reader.current().toLongLong(&ok, 10);
        if (!ok) {
            error = QStringLiteral("Invalid numeric format: \"%1\"").arg(reader.current());
            return false;
        }
        settings.tabWidth = width;
    }
    return true;
}

void readBuild(LineReader& reader, SettingsFile& settings) {
    for (ExecuteRow& row : settings.rows)
        row.shortcut = QStringLiteral("0");
    int row = 0;
    for (reader.take(); !endsSection(reader); reader.take()) {
        // The grid has fifteen command rows; further lines have nowhere to go.
        if (++row < kExecuteGridRows) settings.rows[row] = splitBuildLine(reader.current());
    }
}

} // namespace

SettingsReadResult parseSettingsFile(const QByteArray& bytes, SettingsFile start) {
    SettingsReadResult result{std::move(start), {}};
    LineReader reader(bytes);
    reader.take();
    while (reader.hasMore()) {
        const QString tag = reader.current().toUpper();
        if (tag == QLatin1String("<FAVOURITES>")) {
            readFavourites(reader, result.settings);
        } else if (tag == QLatin1String("<TABWIDTH>")) {
            if (!readTabWidth(reader, result.settings, result.error)) break;
        } else if (tag == QLatin1String("<BUILD>")) {
            readBuild(reader, result.settings);
        }
        reader.take();
    }
    return result;
}

SettingsReadResult readSettingsFile(const QString& path) {
    QFile file(path);
    if (!file.exists()) return {};
    if (!file.open(QIODevice::ReadOnly))
        return {{}, path + QStringLiteral(": ") + file.errorString()};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {{}, path + QStringLiteral(": ") + file.errorString()};
    return parseSettingsFile(bytes);
}

QByteArray formatSettingsFile(const SettingsFile& settings) {
    QStringList lines{QStringLiteral("<Favourites>")};
    for (const QString& folder : settings.favourites)
        if (folder != QLatin1String("SelectRoot") && folder != QLatin1String("-")) lines << folder;
    lines << QStringLiteral("</Favourites>") << QStringLiteral("<TabWidth>")
          << QString::number(settings.tabWidth) << QStringLiteral("</TabWidth>")
          << QStringLiteral("<Build>");
    for (const ExecuteRow& row : settings.rows)
        if (!row.name.isEmpty())
            lines << QStringList{row.name, row.shortcut, row.workingDirectory, row.executable,
                                 row.parameter}
                         .join(u' ');
    lines << QStringLiteral("</Build>");
    return (lines.join(u'\n') + u'\n').toUtf8();
}
