#pragma once

#include <QTreeView>

class QFileSystemModel;
class RootOnlyFilter;

// A read-only tree of a folder, its root folder shown as the first node, hidden entries included,
// folders before files. Paths of folders end in "/".
class FolderTree : public QTreeView {
    Q_OBJECT
  public:
    explicit FolderTree(const QString& objectName, QWidget* parent = nullptr);

    // Answers false, changing nothing, when the folder does not exist.
    bool setRootFolder(const QString& folder);
    QString rootFolder() const;
    QModelIndex rootNode() const;

    QString selectedPath() const;
    bool selectPath(const QString& path);
    QString pathOf(const QModelIndex& index) const;

    // Expands every node that becomes the selected one.
    void expandOnSelection();

  private:
    QFileSystemModel* files_;
    RootOnlyFilter* filter_;
};
