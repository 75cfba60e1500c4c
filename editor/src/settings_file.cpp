#include "settings_file.h"

#include "line_reader.h"
#include "text_files.h"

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

void readTabWidth(LineReader& reader, SettingsFile& settings, QStringList& errors) {
    for (reader.take(); !endsSection(reader); reader.take()) {
        bool ok = false;
        const qint64 width = reader.current().toLongLong(&ok, 10);
        if (ok)
            settings.tabWidth = width;
        else
            errors << QStringLiteral("line %1: Invalid numeric format: \"%2\"")
                          .arg(reader.lineNumber())
                          .arg(reader.current());
    }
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
            readTabWidth(reader, result.settings, result.errors);
        } else if (tag == QLatin1String("<BUILD>")) {
            readBuild(reader, result.settings);
        }
        reader.take();
    }
    return result;
}

SettingsReadResult readSettingsFile(const QString& path) {
    const WholeFile file = readWholeFile(path);
    // Nothing there is a first start; a file there that could not be read is kept as it is.
    if (file.missing) return {};
    if (!file.error.isEmpty()) return {{}, {file.error}, false};
    SettingsReadResult result = parseSettingsFile(file.bytes);
    for (QString& error : result.errors)
        error.prepend(path + QStringLiteral(": "));
    return result;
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
