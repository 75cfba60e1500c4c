// File browser operations: copy, move, make a folder and delete between the two folder trees, and
// the roots and favourites of the trees.
#include "form1.h"

#include "file_operations.h"
#include "folder_tree.h"
#include "message_service.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

using namespace FileOperations;
using MessageService::confirmed;

const QPoint kInvalidDirectoryPosition(200, 150);

// The folder part of a path, ending in "/": a folder's own path, or the folder holding a file.
QString folderPart(const QString& path) {
    // "/a/b.txt" gives "/a/" and "/a/b/" gives itself; a path without "/" gives an empty string,
    // since -1 + 1 leaves nothing to take.
    return path.left(path.lastIndexOf(u'/') + 1);
}

// A folder's own name with its final "/": the text after the next-to-last "/".
QString folderName(const QString& folderPath) {
    // Searching from -2 skips the final "/", so "/home/docs/" gives "docs/".
    return folderPath.mid(folderPath.lastIndexOf(u'/', -2) + 1).left(254);
}

void invalidCopyOptions() {
    MessageService::confirm(QStringLiteral("Invalid Copy Options"), MessageService::Buttons::Ok,
                            MessageService::kMessagePosition);
}

void invalidDirectory() {
    MessageService::confirm(QStringLiteral("Invalid Directory"), MessageService::Buttons::Cancel,
                            kInvalidDirectoryPosition);
}

} // namespace

// Uses the same test as activeTree(), so the two never answer the same tree.
FolderTree* TForm1::otherTree() const {
    return state.ACTIVETREE == 1 ? tree2_ : tree1_;
}

// The outcome matters only to X_MOVE, which must know whether the source may go.
void TForm1::X_COPY() {
    copyEntry();
}

// A move is a copy followed by a delete, and deleteEntry asks its own question. Declining it
// leaves the entry in both places without a message, because deleteEntry then answers an empty
// string.
void TForm1::X_MOVE() {
    // The source goes only once all of it is at the destination.
    const CopyOutcome copy = copyEntry();
    // Incomplete comes only from a folder copy; a file copy that fails has already been reported
    // and counts as NotRun.
    if (copy == CopyOutcome::Incomplete)
        MessageService::reportError(state.FULLPATHSRC +
                                    QStringLiteral(": not all of it was copied, so it stays"));
    if (copy != CopyOutcome::Done) return;
    // deleteEntry sets FULLPATHSRC again but leaves FULLPATHDST alone, so the message below can
    // still name the destination.
    const QString error = deleteEntry();
    if (!error.isEmpty())
        MessageService::reportError(error + u'\n' + state.FULLPATHSRC +
                                    QStringLiteral(" was copied to ") + state.FULLPATHDST +
                                    QStringLiteral("; what could not be removed is in both "
                                                   "places"));
}

// A single file gets its own wording, which also tells whether it is open in a tab. For 13 files
// the question lists 10 and ends with "and 3 more"; for exactly 10 that last line is left out.
bool TForm1::mayReplace(const QStringList& paths) const {
    if (paths.isEmpty()) return true;
    if (paths.size() == 1)
        return confirmed(paths[0] + (tabOfFile(paths[0]) >= 0
                                         ? QStringLiteral(" already exists and is open in a tab - "
                                                          "do you want to replace it")
                                         : QStringLiteral(" already exists - do you want to "
                                                          "replace it")));
    // Enough names to see what would go; the count tells how many more.
    constexpr qsizetype kNamesShown = 10;
    QString question =
        QStringLiteral("%1 files already exist - do you want to replace them").arg(paths.size());
    // first() must not be asked for more entries than the list has, hence the min.
    for (const QString& path : paths.first(std::min(paths.size(), kNamesShown)))
        question += u'\n' + path;
    if (paths.size() > kNamesShown)
        question += QStringLiteral("\nand %1 more").arg(paths.size() - kNamesShown);
    return confirmed(question);
}

// A final "/" tells folders from files. A file may go to either kind of selection, while a folder
// needs a folder as its destination. The emptiness flag set here is the destination tree's:
// DIR2EMPTY when tree 1 is active.
TForm1::CopyOutcome TForm1::copyEntry() {
    state.FULLPATHSRC = activeTree()->selectedPath();
    state.FULLPATHDST = otherTree()->selectedPath();
    (state.ACTIVETREE == 1 ? state.DIR2EMPTY : state.DIR1EMPTY) =
        ISDIRECTORYEMPTY(folderPart(state.FULLPATHDST));
    if (!state.FULLPATHSRC.endsWith(u'/')) return copyFileEntry();
    if (!state.FULLPATHDST.endsWith(u'/')) {
        invalidCopyOptions();
        return CopyOutcome::NotRun;
    }
    return copyFolderEntry();
}

TForm1::CopyOutcome TForm1::copyFileEntry() {
    // With "/a/x.txt" as the source and "/b/" selected, the question proposes "/b/x.txt"; a file
    // selected in the other tree is proposed as it stands.
    if (state.FULLPATHDST.endsWith(u'/'))
        state.FULLPATHDST += state.FULLPATHSRC.mid(state.FULLPATHSRC.lastIndexOf(u'/') + 1);
    const std::optional<QString> destination = MessageService::inputQuery(
        QStringLiteral("Copy ") + state.FULLPATHSRC, QStringLiteral("to"), state.FULLPATHDST);
    if (!destination) return CopyOutcome::NotRun;
    // A file copied onto itself is no copy, and a move must not then delete it.
    if (isSameFile(state.FULLPATHSRC, *destination)) {
        invalidCopyOptions();
        return CopyOutcome::NotRun;
    }
    // Stored only after the checks, so that X_MOVE can name the path the user typed and not the
    // proposed one.
    state.FULLPATHDST = *destination;
    // Anything but a file there is refused by the copy itself.
    if (!mayReplace(QFileInfo(*destination).isFile() ? QStringList{*destination} : QStringList()))
        return CopyOutcome::NotRun;
    const QString error = copyWholeFile(state.FULLPATHSRC, *destination);
    // An empty string means success. A failure is reported here, and NotRun stops X_MOVE from
    // deleting the source.
    if (error.isEmpty()) return CopyOutcome::Done;
    MessageService::reportError(error);
    return CopyOutcome::NotRun;
}

TForm1::CopyOutcome TForm1::copyFolderEntry() {
    // The folder lands inside the selected one: "/a/docs/" copied to "/b/" becomes "/b/docs/".
    // This relies on copyEntry having checked the final "/".
    state.FULLPATHDST += folderName(state.FULLPATHSRC);
    // A folder copied into itself would copy its own copy without end.
    if (isSameOrInside(state.FULLPATHDST, state.FULLPATHSRC)) {
        invalidCopyOptions();
        return CopyOutcome::NotRun;
    }
    // The files to be replaced are looked up only after the first question is answered with yes.
    if (!confirmed(QStringLiteral("Copy Directory ") + state.FULLPATHSRC +
                   QStringLiteral("\nto\n") + state.FULLPATHDST) ||
        !mayReplace(filesReplacedBy(state.FULLPATHSRC, state.FULLPATHDST)))
        return CopyOutcome::NotRun;
    // Incomplete is what makes X_MOVE keep the source.
    return copyFolder(state.FULLPATHSRC, state.FULLPATHDST) ? CopyOutcome::Done
                                                            : CopyOutcome::Incomplete;
}

// Here the emptiness flag is that of the active tree, unlike in copyEntry. Cancelling ends
// quietly, and a name that is not a single path component is refused before the folder's path is
// put together.
void TForm1::X_MKDIR() {
    state.FULLPATHSRC = activeTree()->selectedPath();
    (state.ACTIVETREE == 1 ? state.DIR1EMPTY : state.DIR2EMPTY) =
        ISDIRECTORYEMPTY(folderPart(state.FULLPATHSRC));
    const std::optional<QString> name = MessageService::inputQuery(
        QStringLiteral("make Directory"), QStringLiteral("Enter the new directory Name"), {});
    if (!name) return;
    if (!isOnePathComponent(*name)) return invalidDirectory();
    const QString folder = state.FULLPATHSRC + *name;
    if (!confirmed(QStringLiteral("Create Directory ") + folder)) return;
    if (const QString error = makeFolder(folder); !error.isEmpty())
        MessageService::reportError(error);
}

void TForm1::X_DELETE() {
    if (const QString error = deleteEntry(); !error.isEmpty()) MessageService::reportError(error);
}

// Answers the failure instead of showing it, because X_MOVE adds its own text while X_DELETE shows
// it alone.
QString TForm1::deleteEntry() {
    state.FULLPATHSRC = activeTree()->selectedPath();
    if (!state.FULLPATHSRC.endsWith(u'/'))
        return confirmed(QStringLiteral("Delete File ") + state.FULLPATHSRC)
                   ? deleteFile(state.FULLPATHSRC)
                   : QString();
    // Checked before the question, so a protected folder is refused without asking. Files do not
    // pass this test.
    if (isProtectedFolder(state.FULLPATHSRC, activeTree()->rootFolder()))
        return state.FULLPATHSRC +
               QStringLiteral(": the root of a tree, \"/\" and the home folder are never deleted");
    return confirmed(QStringLiteral("Delete Directory ") + state.FULLPATHSRC)
               ? deleteFolder(state.FULLPATHSRC)
               : QString();
}

// Apart from "SelectRoot", an item's text is itself the folder to open.
void TForm1::ProjectMenuClick(QAction* item) {
    QString folder = item->text();
    if (folder == QLatin1String("SelectRoot")) {
        const std::optional<QString> typed = MessageService::inputQuery(
            QStringLiteral("Change Root"), QStringLiteral("Enter the new root"), {});
        if (!typed) return;
        folder = *typed;
    }
    FolderTree* tree = activeTree();
    // A folder that does not exist leaves the tree on its old root, and the selection and the page
    // stay as they were.
    if (!tree->setRootFolder(folder)) return invalidDirectory();
    tree->setCurrentIndex(tree->rootNode());
    showLeftPage(0);
}

void TForm1::PopupFavouritesClick() {
    // The action's text is what ProjectMenuClick later reads back as a root. For a selected file
    // it is the folder holding it.
    projectMenu_->addAction(folderPart(activeTree()->selectedPath()));
}
