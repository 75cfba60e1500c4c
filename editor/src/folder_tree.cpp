/*
 * Shows one folder of the disk as the single top node of a tree view. QFileSystemModel supplies
 * the entries, and the filter between it and the view hides the root's siblings. Indexes of the
 * view therefore belong to the filter and must be mapped before files_ can use them, and mapped
 * back on the way out.
 */
#include "folder_tree.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QSortFilterProxyModel>

// Keeps only the root folder among its siblings, so that the tree shows it as its one top node.
class RootOnlyFilter : public QSortFilterProxyModel {
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setRoot(const QString& path, const QModelIndex& sourceParent) {
        rootPath_ = path;
        rootParent_ = sourceParent;
        invalidateRowsFilter();
    }

  protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        // Rows under other parents pass, the root's ancestors included: with one of them hidden,
        // the root could not be mapped.
        if (parent != rootParent_) return true;
        auto* files = static_cast<QFileSystemModel*>(sourceModel());
        return files->filePath(files->index(row, 0, parent)) == rootPath_;
    }

  private:
    QString rootPath_;
    QPersistentModelIndex rootParent_;
};

FolderTree::FolderTree(const QString& objectName, QWidget* parent)
    : QTreeView(parent), files_(new QFileSystemModel(this)), filter_(new RootOnlyFilter(this)) {
    setObjectName(objectName);
    files_->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    files_->setReadOnly(true);
    filter_->setSourceModel(files_);
    setModel(filter_);
    setHeaderHidden(true);
    for (int column = 1; column < files_->columnCount(); ++column)
        hideColumn(column);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

bool FolderTree::setRootFolder(const QString& folder) {
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    // Checked first, so a refused folder leaves the tree as it was.
    if (!QFileInfo(path).isDir()) return false;
    files_->setRootPath(path);
    const QModelIndex root = files_->index(path);
    filter_->setRoot(path, root.parent());
    // The view starts at the parent, since a view does not show its root index itself: for
    // /home/docs it starts at /home, where the filter leaves only docs.
    setRootIndex(filter_->mapFromSource(root.parent()));
    files_->sort(0);
    return true;
}

QString FolderTree::rootFolder() const {
    return files_->rootPath();
}

QModelIndex FolderTree::rootNode() const {
    return filter_->mapFromSource(files_->index(files_->rootPath()));
}

QString FolderTree::pathOf(const QModelIndex& index) const {
    if (!index.isValid()) return {};
    const QModelIndex source = filter_->mapToSource(index);
    QString path = files_->filePath(source);
    // A folder's path ends in "/" and a file's does not; the root "/" gets no second one.
    if (files_->isDir(source) && !path.endsWith(u'/')) path += u'/';
    return path;
}

void FolderTree::expandOnSelection() {
    // The connection belongs to the present selection model, which a later setModel would replace.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { expand(current); });
}

QString FolderTree::selectedPath() const {
    return pathOf(currentIndex());
}

bool FolderTree::selectPath(const QString& path) {
    const QModelIndex index = filter_->mapFromSource(files_->index(QDir::cleanPath(path)));
    if (!index.isValid()) return false;
    setCurrentIndex(index);
    return true;
}
