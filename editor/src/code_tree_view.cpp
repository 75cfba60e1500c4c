/*
 * Rebuilds the widget from a flat node list; a parent must come before its children, because items
 * is read at its index while being filled.
 */
#include "code_tree_view.h"

#include <QTreeWidget>

void fillCodeView(QTreeWidget& view, const QString& rootText,
                  const std::vector<CodeTreeNode>& nodes) {
    view.clear();
    auto* root = new QTreeWidgetItem(&view, {rootText});
    std::vector<QTreeWidgetItem*> items;
    items.reserve(nodes.size());
    for (const CodeTreeNode& node : nodes)
        items.push_back(
            new QTreeWidgetItem(node.parent < 0 ? root : items[node.parent], {node.text}));
    view.expandAll();
}
