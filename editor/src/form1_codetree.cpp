// The code tree: the routine headings of the active tab, nested by their routine numbers.
#include "form1.h"

#include "code_tree.h"
#include "message_service.h"
#include "source_edit.h"

#include <QTreeWidget>

void TForm1::CODETREEVIEW(const QString& path) {
    codeView_->clear();
    auto* root = new QTreeWidgetItem(codeView_, {path});
    if (state.FOCUSEDSYNEDIT && state.CURRENTTAB >= 0) {
        const std::vector<CodeTreeNode> nodes =
            buildCodeTree(state.FILES[state.CURRENTTAB].CodeTree, state.FOCUSEDSYNEDIT->lines());
        std::vector<QTreeWidgetItem*> items;
        items.reserve(nodes.size());
        for (const CodeTreeNode& node : nodes)
            items.push_back(new QTreeWidgetItem(node.parent < 0 ? root : items[node.parent], {node.text}));
    }
    codeView_->expandAll();
    showLeftPage(1);
}

void TForm1::reloadCodeTree() {
    if (editPages_->count() == 0) return;
    state.CURRENTTAB = editPages_->currentIndex();
    CODETREEVIEW(state.FILES[state.CURRENTTAB].FileName);
}

void TForm1::jumpToNode(QTreeWidgetItem* node) {
    if (!node || !state.FOCUSEDSYNEDIT) return;
    const QString text = node->text(0);
    const std::optional<int> line = codeTreeLineNumber(text);
    if (!line) {
        MessageService::reportError(QStringLiteral("\"%1\" is an invalid integer").arg(text.left(5)));
        return;
    }
    state.FOCUSEDSYNEDIT->setTopLine(*line);
    state.FOCUSEDSYNEDIT->setCaretLine(*line);
    state.FOCUSEDSYNEDIT->setFocus();
}
