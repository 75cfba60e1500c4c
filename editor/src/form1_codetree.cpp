// The code tree: the routine headings of the active tab, nested by their routine numbers.
#include "form1.h"

#include "code_tree_view.h"
#include "message_service.h"
#include "source_edit.h"

#include <QTreeWidget>

// Without an active editor or tab the node list stays empty; the view is still filled for the path
// and page 1 is shown.
void TForm1::CODETREEVIEW(const QString& path) {
    std::vector<CodeTreeNode> nodes;
    if (state.FOCUSEDSYNEDIT && state.CURRENTTAB >= 0)
        nodes =
            buildCodeTree(state.FILES[state.CURRENTTAB].CodeTree, state.FOCUSEDSYNEDIT->lines());
    fillCodeView(*codeView_, path, nodes);
    showLeftPage(1);
}

// CURRENTTAB is refreshed first because CODETREEVIEW picks the tab's CodeTree by it.
void TForm1::reloadCodeTree() {
    if (editPages_->count() == 0) return;
    state.CURRENTTAB = editPages_->currentIndex();
    CODETREEVIEW(state.FILES[state.CURRENTTAB].FileName);
}

// The node's own text carries the line number. Where none can be read, the message quotes the
// first word: "abc def" is reported as "abc".
void TForm1::jumpToNode(QTreeWidgetItem* node) {
    if (!node || !state.FOCUSEDSYNEDIT) return;
    const QString text = node->text(0);
    const std::optional<int> line = codeTreeLineNumber(text);
    if (!line) {
        MessageService::reportError(
            QStringLiteral("\"%1\" is an invalid integer").arg(text.section(u' ', 0, 0)));
        return;
    }
    state.FOCUSEDSYNEDIT->setTopLine(*line);
    state.FOCUSEDSYNEDIT->setCaretLine(*line);
    state.FOCUSEDSYNEDIT->setFocus();
}
