#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

// One row of the Execute table as the settings file's Build section keeps it.
struct ExecuteRow {
    QString name, shortcut, workingDirectory, executable, parameter;
    bool operator==(const ExecuteRow&) const = default;
};

// The columns of the Execute grid, in the order of a Build line's fields.
enum ExecuteColumn { Name, Shortcut, WorkingDirectory, Executable, Parameter };

// Row 0 is the grid's title row; rows 1 to 15 hold commands.
constexpr int kExecuteGridRows = 16;
using ExecuteRows = std::array<ExecuteRow, kExecuteGridRows>;

// What quillpad.ini holds: the favourite folders, the tab width and the Execute rows.
struct SettingsFile {
    // Each folder's bytes as the file holds them, so that a name that is not UTF-8 is kept.
    QList<QByteArray> favourites;
    qint64 tabWidth = 0;
    ExecuteRows rows;
    bool operator==(const SettingsFile&) const = default;
};

// How much of the file the start took.
enum class SettingsTaken {
    Whole,
    // Some lines were not taken as they stand: writing the file at close would lose them.
    Part,
    // The file is there but could not be read: writing it would lose all it holds.
    None,
};

struct SettingsReadResult {
    SettingsFile settings;
    // One text for each fault met: a file that could not be read, a line that was skipped, a
    // part of the file that was not taken.
    QStringList errors;
    SettingsTaken taken = SettingsTaken::Whole;
};

constexpr const char* kSettingsFileName = "quillpad.ini";

// Interprets the file's bytes on top of the given settings. A tab width that is no whole number,
// or is negative, is skipped, keeping the one read before it, and reported as "line N: ..."; the
// reading goes on. Lines that are not text, Build rows past the grid's fifteen, a section that
// runs to the end of the file without its closing line, whose last line is then not taken, and
// one whose closing line is missing before another section's tag, which ends it, are reported so
// as well and leave the file taken in part.
SettingsReadResult parseSettingsFile(const QByteArray& bytes, SettingsFile start = {});

// Reads the file at path; a file that does not exist reads as an empty one. Every error names the
// path.
SettingsReadResult readSettingsFile(const QString& path);

// What a window writes over the file as it is on disk (onDisk) when its settings went from
// atStart to now: the favourites it added, after those the file holds; its tab width, where it
// changed it; each Execute row it changed, whole. All else stays as the file holds it, so that
// what another Quillpad wrote in the meantime is kept. Favourites are only ever added, so the
// window's own are those after the ones it started with.
SettingsFile withChangesOver(const SettingsFile& onDisk, const SettingsFile& atStart,
                             const SettingsFile& now);

// The exact text written at close.
QByteArray formatSettingsFile(const SettingsFile& settings);
