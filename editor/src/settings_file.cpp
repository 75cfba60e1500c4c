#include "settings_file.h"

#include "line_reader.h"
#include "text_files.h"

namespace {

enum class Section { None, Favourites, TabWidth, Build };

// The section whose tag the line is, in any letter case; a line with anything after the tag is
// none.
Section sectionOf(const QString& line) {
    const QString tag = line.toUpper();
    if (tag == QLatin1String("<FAVOURITES>")) return Section::Favourites;
    if (tag == QLatin1String("<TABWIDTH>")) return Section::TabWidth;
    if (tag == QLatin1String("<BUILD>")) return Section::Build;
    return Section::None;
}

ExecuteRow splitBuildLine(const QString& line) {
    const QStringList fields = line.split(u' ');
    auto field = [&](qsizetype i) { return i < fields.size() ? fields[i] : QString(); };
    return {field(0), field(1), field(2), field(3), field(4)};
}

// "line N" or "lines N to M".
QString linesText(qsizetype first, qsizetype last) {
    return first == last ? QStringLiteral("line %1").arg(first)
                         : QStringLiteral("lines %1 to %2").arg(first).arg(last);
}

class SettingsReader {
  public:
    SettingsReader(const QByteArray& bytes, SettingsFile start)
        : reader_(bytes), result_{std::move(start), {}} {}

    SettingsReadResult run() {
        reader_.take();
        while (reader_.hasMore()) {
            // A section cut short by the next one's tag leaves that tag as the current line.
            bool tagTaken = false;
            if (!reader_.currentIsText()) {
                notText();
            } else {
                switch (sectionOf(reader_.current())) {
                case Section::Favourites:
                    tagTaken = readFavourites();
                    break;
                case Section::TabWidth:
                    tagTaken = readTabWidth();
                    break;
                case Section::Build:
                    tagTaken = readBuild();
                    break;
                case Section::None:
                    break;
                }
            }
            if (!tagTaken) reader_.take();
        }
        // The last line is never interpreted, but a file of binary bytes may be no more than one.
        if (!reader_.currentIsText()) notText();
        if (!notText_.isEmpty()) {
            part(notText_.size() == 1
                     ? QStringLiteral("line %1 holds bytes that are not text; it was not taken")
                           .arg(notText_.first())
                     : QStringLiteral("line %1 and %2 more lines hold bytes that are not text; "
                                      "they were not taken")
                           .arg(notText_.first())
                           .arg(notText_.size() - 1));
        }
        return std::move(result_);
    }

  private:
    void part(const QString& error) {
        result_.errors << error;
        result_.taken = SettingsTaken::Part;
    }
    void notText() { notText_ << reader_.lineNumber(); }

    // Reads the lines of the section whose tag is the current line, handing each to take.
    // Answers whether the section ended at the tag of another one, which is then the current line.
    template <typename Take> bool readSection(Take take) {
        const qsizetype tagLine = reader_.lineNumber();
        const QString tag = reader_.current();
        for (reader_.take(); !reader_.atSectionEnd(); reader_.take()) {
            // A missing closing line must not make the next sections' lines this one's content.
            if (reader_.currentIsText() && sectionOf(reader_.current()) != Section::None) {
                part(QStringLiteral("line %1: %2 has no closing line before line %3, where %4 "
                                    "begins; it was read up to there")
                         .arg(tagLine)
                         .arg(tag)
                         .arg(reader_.lineNumber())
                         .arg(reader_.current()));
                return true;
            }
            take();
        }
        // At the end of the file the section's last line is not taken; only a closing line, or
        // a blank one, loses nothing.
        if (!reader_.currentIsText()) {
            notText();
            return false;
        }
        if (reader_.current().startsWith(QLatin1String("</")) ||
            reader_.current().trimmed().isEmpty())
            return false;
        part(QStringLiteral("line %1: %2 has no closing line: it was read to the end of the file, "
                            "and its last line, line %3 \"%4\", was not taken")
                 .arg(tagLine)
                 .arg(tag)
                 .arg(reader_.lineNumber())
                 .arg(reader_.current()));
        return false;
    }

    bool readFavourites() {
        return readSection([this] {
            // A folder's name need not be UTF-8: its bytes are kept as they are.
            if (reader_.currentBytes().contains('\0'))
                notText();
            else
                result_.settings.favourites << reader_.currentBytes();
        });
    }

    bool readTabWidth() {
        return readSection([this] {
            if (!reader_.currentIsText()) return notText();
            bool ok = false;
            const qint64 width = reader_.current().toLongLong(&ok, 10);
            if (ok && width >= 0) {
                result_.settings.tabWidth = width;
                return;
            }
            result_.errors << QStringLiteral("line %1: Invalid numeric format: \"%2\"%3")
                                  .arg(reader_.lineNumber())
                                  .arg(reader_.current())
                                  .arg(ok ? QStringLiteral(" (a tab width is not negative)")
                                          : QString());
        });
    }

    bool readBuild() {
        for (ExecuteRow& row : result_.settings.rows)
            row.shortcut = QStringLiteral("0");
        int row = 0;
        qsizetype firstLeftOut = 0, lastLeftOut = 0;
        const bool tagTaken = readSection([&] {
            if (!reader_.currentIsText()) return notText();
            // The grid has fifteen command rows; further lines have nowhere to go.
            if (++row < kExecuteGridRows) {
                result_.settings.rows[row] = splitBuildLine(reader_.current());
                return;
            }
            if (!firstLeftOut) firstLeftOut = reader_.lineNumber();
            lastLeftOut = reader_.lineNumber();
        });
        if (firstLeftOut)
            part(linesText(firstLeftOut, lastLeftOut) +
                 QStringLiteral(": the Execute table holds %1 rows; the Build rows past them were "
                                "not taken")
                     .arg(kExecuteGridRows - 1));
        return tagTaken;
    }

    LineReader reader_;
    SettingsReadResult result_;
    QList<qsizetype> notText_;
};

} // namespace

SettingsReadResult parseSettingsFile(const QByteArray& bytes, SettingsFile start) {
    return SettingsReader(bytes, std::move(start)).run();
}

SettingsReadResult readSettingsFile(const QString& path) {
    const WholeFile file = readWholeFile(path);
    // Nothing there is a first start; a file there that could not be read is kept as it is.
    if (file.missing) return {};
    if (!file.error.isEmpty()) return {{}, {file.error}, SettingsTaken::None};
    SettingsReadResult result = parseSettingsFile(file.bytes);
    for (QString& error : result.errors)
        error.prepend(path + QStringLiteral(": "));
    return result;
}

SettingsFile withChangesOver(const SettingsFile& onDisk, const SettingsFile& atStart,
                             const SettingsFile& now) {
    SettingsFile merged = onDisk;
    merged.favourites += now.favourites.mid(atStart.favourites.size());
    if (now.tabWidth != atStart.tabWidth) merged.tabWidth = now.tabWidth;
    for (int row = 0; row < kExecuteGridRows; ++row)
        if (now.rows[row] != atStart.rows[row]) merged.rows[row] = now.rows[row];
    return merged;
}

QByteArray formatSettingsFile(const SettingsFile& settings) {
    QByteArray text = "<Favourites>\n";
    for (const QByteArray& folder : settings.favourites)
        if (folder != "SelectRoot" && folder != "-") text += folder + '\n';
    QStringList lines{QStringLiteral("</Favourites>")};
    lines << QStringLiteral("<TabWidth>") << QString::number(settings.tabWidth)
          << QStringLiteral("</TabWidth>") << QStringLiteral("<Build>");
    for (const ExecuteRow& row : settings.rows)
        if (!row.name.isEmpty())
            lines << QStringList{row.name, row.shortcut, row.workingDirectory, row.executable,
                                 row.parameter}
                         .join(u' ');
    lines << QStringLiteral("</Build>");
    return text + (lines.join(u'\n') + u'\n').toUtf8();
}
