#pragma once

#include "code_tree.h"

class QTreeWidget;

// Shows the nodes under one root node whose text is rootText, everything expanded.
void fillCodeView(QTreeWidget& view, const QString& rootText,
                  const std::vector<CodeTreeNode>& nodes);
