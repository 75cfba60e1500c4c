// The window's side of quillpad.ini: the favourites live in ProjectMenu, the tab width in the state
// and the Build rows in the Execute grid, and the file is made from them again at close.
#include "form1.h"

#include "message_service.h"
#include "text_files.h"

#include <QDir>
#include <QLockFile>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Grid rows are counted as in the settings file: 1 is the first command row below the titles.
QString cell(const QTableWidget& grid, int row, int column) {
    return grid.item(row - 1, column)->text();
}

void setCell(QTableWidget& grid, int row, int column, const QString& text) {
    grid.item(row - 1, column)->setText(text);
}

// A row gets a button when its Shortcut is "1" and it has a Name; the window shows any other
// Shortcut as "0" once it has laid out the buttons.
bool ticked(const QString& name, const QString& shortcut) {
    return shortcut == QLatin1String("1") && !name.isEmpty();
}

SettingsFile withShortcutsSettled(SettingsFile settings) {
    for (ExecuteRow& row : settings.rows)
        if (!ticked(row.name, row.shortcut)) row.shortcut = QStringLiteral("0");
    return settings;
}

// Long enough for another Quillpad to read and write the file.
constexpr int kSettingsLockWaitMs = 10000;

} // namespace

void TForm1::applySettings(const SettingsFile& settings) {
    // The menu shows each folder's name; the item keeps the bytes it is written back with.
    for (const QByteArray& folder : settings.favourites)
        projectMenu_->addAction(QString::fromUtf8(folder))->setData(folder);
    state.TABWIDTH = settings.tabWidth;
    for (int row = 1; row < kExecuteGridRows; ++row) {
        const ExecuteRow& command = settings.rows[row];
        setCell(*runExtGrid_, row, Name, command.name);
        setCell(*runExtGrid_, row, Shortcut, command.shortcut);
        setCell(*runExtGrid_, row, WorkingDirectory, command.workingDirectory);
        setCell(*runExtGrid_, row, Executable, command.executable);
        setCell(*runExtGrid_, row, Parameter, command.parameter);
    }
}

SettingsFile TForm1::currentSettings() const {
    SettingsFile settings;
    for (const QAction* item : projectMenu_->actions())
        if (!item->isSeparator())
            settings.favourites << (item->data().isValid() ? item->data().toByteArray()
                                                           : item->text().toUtf8());
    settings.tabWidth = state.TABWIDTH;
    for (int row = 1; row < kExecuteGridRows; ++row)
        settings.rows[row] = {cell(*runExtGrid_, row, Name), cell(*runExtGrid_, row, Shortcut),
                              cell(*runExtGrid_, row, WorkingDirectory),
                              cell(*runExtGrid_, row, Executable),
                              cell(*runExtGrid_, row, Parameter)};
    return settings;
}

void TForm1::FormClose() {
    const QString path = state.STARTUPDIR + QLatin1String(kSettingsFileName);
    // A Shortcut the window itself set to "0" is no setting the user changed.
    const SettingsFile atStart = withShortcutsSettled(settingsAtStart_);
    const SettingsFile now = withShortcutsSettled(currentSettings());
    // Another Quillpad may have written the file since this one read it: the window's changes go
    // over what the file holds now, one window at a time. Without the lock (a folder that takes
    // no file) the write goes on and reports its own failure.
    QDir().mkpath(state.STARTUPDIR);
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.tryLock(kSettingsLockWaitMs);
    const SettingsReadResult onDisk = readSettingsFile(path);
    // Written over, a file that cannot be read would lose all it holds, and one taken in part
    // the lines not taken, which only a changed setting is worth.
    if (onDisk.taken == SettingsTaken::None) {
        QStringList errors;
        if (settingsTaken_ != SettingsTaken::None) errors = onDisk.errors;
        errors << path +
                      (settingsTaken_ == SettingsTaken::None
                           ? QStringLiteral(": it could not be read at start")
                           : QStringLiteral(": it could not be read at close")) +
                      QStringLiteral(", so it was not written; the favourites, tab width and "
                                     "Execute rows of this session are not kept");
        MessageService::reportError(errors.join(u'\n'));
        return;
    }
    if (onDisk.taken == SettingsTaken::Part && now == atStart) return;
    const QString error = writeFileAtomically(
        path, formatSettingsFile(withChangesOver(onDisk.settings, atStart, now)));
    if (!error.isEmpty()) return MessageService::reportError(error);
    // The changes are in the file now: a second close must not add them again.
    settingsAtStart_ = currentSettings();
    settingsTaken_ = SettingsTaken::Whole;
}

void TForm1::SHORTCUTS() {
    for (QPushButton* button : shortcutButtons_)
        button->hide();
    if (editPages_->count() == 0) return;
    auto next = shortcutButtons_.begin();
    for (int row = 1; row < kExecuteGridRows; ++row) {
        const QString name = cell(*runExtGrid_, row, Name);
        if (!ticked(name, cell(*runExtGrid_, row, Shortcut))) {
            setCell(*runExtGrid_, row, Shortcut, QStringLiteral("0"));
        } else if (next != shortcutButtons_.end()) {
            (*next)->setText(name);
            (*next++)->show();
        }
    }
}
