// Editor tabs: up to sixteen, each with its slot in FILES at the same position.
#include "form1.h"

#include "colour_text.h"
#include "editor_tab.h"
#include "file_operations.h"
#include "folder_tree.h"
#include "key_codes.h"
#include "message_service.h"
#include "source_edit.h"
#include "text_files.h"

#include <QFileInfo>
#include <QTabBar>
#include <QTabWidget>

namespace {

const QString kNewFileName = QStringLiteral("NEW.TXT");

QString lastComponent(const QString& path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// The extension with its dot, taken from the last path component; empty when it has none.
QString extensionOf(const QString& path) {
    const QString name = lastComponent(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot);
}

bool refuseSeventeenthTab(qint64 filesIdx) {
    if (filesIdx < kMaxTabs - 1) return false;
    MessageService::confirm(QStringLiteral("Maximum No of Tabs is 16 - Sorry"),
                            MessageService::Buttons::Cancel, MessageService::kMessagePosition);
    return true;
}

} // namespace

EditorTab* TForm1::tabAt(int position) const {
    return qobject_cast<EditorTab*>(editPages_->widget(position));
}

void TForm1::X_EDIT() {
    if (state.ACTIVETREE != 3) {
        // A file has one tab: two tabs of one file would overwrite each other's saves.
        const QString selected = activeTree()->selectedPath();
        const int position = tabOfFile(selected);
        if (position >= 0) {
            state.FULLPATHSRC = selected;
            activateTab(position);
            state.FOCUSEDSYNEDIT->setFocus();
            return;
        }
    }
    if (refuseSeventeenthTab(state.FILESIDX)) return;
    // The file is read before its tab is made: a file that cannot be read gets no tab, whose
    // save would write an empty text over it.
    std::optional<SourceFile> file;
    if (state.ACTIVETREE != 3) {
        state.FULLPATHSRC = activeTree()->selectedPath();
        if (!state.FULLPATHSRC.endsWith(u'/')) {
            QString error;
            file = SourceFile::read(state.FULLPATHSRC, error);
            if (!file) return MessageService::reportError(error);
        }
    }
    NEWSYNEDIT();
    if (file) tabAt(int(state.CURRENTTAB))->load(std::move(*file));
    state.FILES[state.CURRENTTAB].FileName = state.FULLPATHSRC;
    CODETREEVIEW(state.FULLPATHSRC);
    state.FOCUSEDSYNEDIT->setFocus();
    SHORTCUTS();
}

int TForm1::tabOfFile(const QString& path) const {
    const QString file = QFileInfo(path).canonicalFilePath();
    if (path.endsWith(u'/') || file.isEmpty()) return -1;
    for (int position = 0; position < editPages_->count(); ++position) {
        const QString& tabPath = state.FILES[position].FileName;
        // A new file's tab holds no file of its own: it always asks where to save.
        if (lastComponent(tabPath) != kNewFileName &&
            QFileInfo(tabPath).canonicalFilePath() == file)
            return position;
    }
    return -1;
}

void TForm1::NEWFILE() {
    if (refuseSeventeenthTab(state.FILESIDX)) return;
    // In the selected folder, or in the folder of the selected file: a name such as
    // "Main.KLVNEW.TXT" would be saved without the question for a name.
    const QString selected = tree2_->selectedPath();
    state.FULLPATHSRC = selected.left(selected.lastIndexOf(u'/') + 1) + kNewFileName;
    state.ACTIVETREE = 3;
    NEWSYNEDIT();
    state.FILES[state.CURRENTTAB].FileName = state.FULLPATHSRC;
    showLeftPage(1);
    state.FOCUSEDSYNEDIT->setFocus();
}

void TForm1::NEWSYNEDIT() {
    state.CURRENTTAB = ++state.FILESIDX;
    state.FILES[state.CURRENTTAB] = TFiles{};
    // A new file is highlighted by its own extension, like every other file.
    const QString entry = state.ACTIVETREE == 3 ? state.FULLPATHSRC : activeTree()->selectedPath();
    const QString caption = state.ACTIVETREE == 3 ? kNewFileName : lastComponent(entry);
    auto* tab = new EditorTab(state.TABWIDTH, HIGHLIGHT(extensionOf(entry)));
    state.FOCUSEDSYNEDIT = tab->editor();
    {
        const QSignalBlocker quiet(editPages_);
        editPages_->addTab(tab, caption);
    }
    activateTab(editPages_->indexOf(tab));
    state.WHITESPACE = false;
    const int position = editPages_->indexOf(tab);
    if (position == 0) state.SYNEDIT0 = tab->editor();
    if (position == 1) state.SYNEDIT1 = tab->editor();
}

HighlighterRules TForm1::HIGHLIGHT(const QString& extension) {
    const QString path = state.STARTUPDIR + highlighterFileName(extension);
    HighlighterFileResult file = readHighlighterFile(path);
    state.FILES[state.CURRENTTAB].CodeTree = file.rules.codeTree;
    if (file.codeTreeOverflow)
        MessageService::confirm(QStringLiteral("Maximum No of CodeTree items - Sorry"),
                                MessageService::Buttons::Cancel, MessageService::kMessagePosition);
    if (!file.conversionError.isEmpty())
        MessageService::reportError(path + QStringLiteral(": ") + file.conversionError);
    return std::move(file.rules);
}

void TForm1::activateTab(int position) {
    {
        const QSignalBlocker quiet(editPages_);
        editPages_->setCurrentIndex(position);
    }
    Edit_PageControlChange();
}

void TForm1::Edit_PageControlChange() {
    recolourCaptions(*editPages_);
    if (state.DELETEDIDX >= 0 || editPages_->count() == 0) return;
    state.CURRENTTAB = editPages_->currentIndex();
    state.FOCUSEDSYNEDIT = tabAt(editPages_->currentIndex())->editor();
    CODETREEVIEW(state.FILES[state.CURRENTTAB].FileName);
    handKey(Keys::F2, Keys::None);
}

void TForm1::Edit_PageControlCloseTabClicked(int position) {
    state.DELETEDIDX = position;
    activateTab(position);
    state.FIREDONCE = false;
    handKey(Keys::letter('Q'), Keys::Ctrl);
    SHORTCUTS();
}

bool TForm1::mayWriteOver(const QString& path, bool ownFile) const {
    // A file written since the tab read it holds what the tab does not show.
    if (ownFile) {
        const std::optional<FileStamp>& read =
            tabAt(editPages_->currentIndex())->sourceFile().stamp();
        const std::optional<FileStamp> now = stampOf(path);
        return !read || !now || *now == *read ||
               MessageService::confirmed(
                   path + QStringLiteral(" has been changed on disk since it was read - do "
                                         "you want to overwrite it"));
    }
    // Nor is another file replaced unasked.
    if (!QFileInfo(path).isFile()) return true;
    return MessageService::confirmed(
        path + (tabOfFile(path) >= 0
                    ? QStringLiteral(" already exists and is open in another tab - "
                                     "do you want to replace it")
                    : QStringLiteral(" already exists - do you want to replace it")));
}

bool TForm1::writeSourceTo(const QString& path) {
    // The text comes from the tab whose path is used, never from another tab's editor.
    EditorTab* tab = tabAt(editPages_->currentIndex());
    // A new file's tab has no file of its own: whatever its name, a file there is another one.
    const QString& ownPath = state.FILES[editPages_->currentIndex()].FileName;
    const bool ownFile = lastComponent(ownPath) != kNewFileName &&
                         (path == ownPath || FileOperations::isSameFile(path, ownPath));
    const QStringList lines = tab->editor()->lines();
    if (const int line = tab->sourceFile().firstUnwritableLine(lines)) {
        MessageService::reportError(
            QStringLiteral("%1: line %2 holds a character that this file's encoding (Latin-1) "
                           "cannot hold; the file was not written")
                .arg(path)
                .arg(line));
        return false;
    }
    if (!mayWriteOver(path, ownFile)) return false;
    SourceFile saved = tab->sourceFile().withLines(lines);
    // A file that holds these bytes already is left as it is: written again, it would look newer
    // than the program built from it.
    const WholeFile there = readWholeFile(path);
    const bool unchanged = there.error.isEmpty() && !there.missing && there.bytes == saved.bytes();
    const QString error = unchanged ? QString() : writeFileAtomically(path, saved.bytes());
    if (!error.isEmpty()) {
        // A write that failed in place moved the file's status change time, not its content:
        // the tab still holds what the file holds.
        const std::optional<FileStamp>& read = tab->sourceFile().stamp();
        std::optional<FileStamp> now = stampOf(path);
        if (ownFile && read && now) {
            FileStamp content = *now;
            content.changedNs = read->changedNs;
            if (content == *read) {
                SourceFile kept = tab->sourceFile();
                kept.setStamp(now);
                tab->setSourceFile(std::move(kept));
            }
        }
        MessageService::reportError(error);
        return false;
    }
    // Save As writes elsewhere, and the tab's own file stays as it was.
    if (ownFile) {
        saved.setStamp(stampOf(path));
        tab->setSourceFile(std::move(saved));
    }
    tab->editor()->document()->setModified(false);
    return true;
}

std::optional<QString> TForm1::SAVEFILE() {
    if (editPages_->count() == 0) return std::nullopt;
    const QString path = state.FILES[editPages_->currentIndex()].FileName;
    if (lastComponent(path) == kNewFileName) return SAVEFILEAS();
    if (!writeSourceTo(path)) return std::nullopt;
    return path;
}

std::optional<QString> TForm1::SAVEFILEAS() {
    if (editPages_->count() == 0) return std::nullopt;
    const std::optional<QString> path =
        MessageService::inputQuery(QStringLiteral("Save As"), QStringLiteral("Save File As"),
                                   state.FILES[editPages_->currentIndex()].FileName);
    if (!path || !writeSourceTo(*path)) return std::nullopt;
    return path;
}

void TForm1::QUITFILE() {
    if (editPages_->count() == 0) return;
    const MessageService::Answer answer = MessageService::confirm(
        QStringLiteral("File has not been save - do you still want to quit"),
        MessageService::Buttons::YesCancel, MessageService::kMessagePosition);
    if (answer != MessageService::Answer::Yes) {
        const bool tabChangeDeferred = state.DELETEDIDX >= 0;
        state.DELETEDIDX = -1;
        // The close button made its tab active without taking it up; the tab stays: take it up.
        if (tabChangeDeferred) Edit_PageControlChange();
        return;
    }
    SHUFFLEFILES();
    closeActiveTab();
    state.DELETEDIDX = -1;
    if (editPages_->count() == 0) {
        CODETREEVIEW(QString());
        return;
    }
    state.CURRENTTAB = editPages_->currentIndex();
    state.FOCUSEDSYNEDIT = tabAt(editPages_->currentIndex())->editor();
    CODETREEVIEW(state.FILES[state.CURRENTTAB].FileName);
}

void TForm1::SHUFFLEFILES() {
    for (qint64 slot = editPages_->currentIndex() + 1; slot <= state.FILESIDX; ++slot)
        state.FILES[slot - 1] = state.FILES[slot];
    // The slot left behind is free again, as every slot beyond the open tabs is.
    if (state.FILESIDX >= 0) state.FILES[state.FILESIDX] = TFiles{};
    state.CURRENTTAB = --state.FILESIDX;
}

void TForm1::closeActiveTab() {
    EditorTab* tab = tabAt(editPages_->currentIndex());
    {
        const QSignalBlocker quiet(editPages_);
        editPages_->removeTab(editPages_->currentIndex());
    }
    // The compare editors are those of the first two tabs, as they stand after the close.
    state.SYNEDIT0 = editPages_->count() > 0 ? tabAt(0)->editor() : nullptr;
    state.SYNEDIT1 = editPages_->count() > 1 ? tabAt(1)->editor() : nullptr;
    if (state.FOCUSEDSYNEDIT == tab->editor()) state.FOCUSEDSYNEDIT = nullptr;
    tab->hide();
    tab->deleteLater();
    recolourCaptions(*editPages_);
}

bool TForm1::anyTabModified() const {
    for (int position = 0; position < editPages_->count(); ++position)
        if (tabAt(position)->editor()->document()->isModified()) return true;
    return false;
}
