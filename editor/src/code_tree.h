#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One routine heading of the code tree; parent is the index of an earlier node, -1 for the root.
struct CodeTreeNode {
    QString text;
    int parent;
    bool operator==(const CodeTreeNode&) const = default;
};

// The tree keeps the last node of each depth from 0 (the root) to 15.
constexpr int kCodeTreeLevels = 16;

// The headings of a source: every line holding one of the patterns (in capitals) becomes a node
// nested by the routine number of its second word (A1_ at depth 1, B11_ at depth 2, ...).
std::vector<CodeTreeNode> buildCodeTree(const QStringList& patterns, const QStringList& lines);

// The line a node's text points at: the whole number before its first space.
std::optional<int> codeTreeLineNumber(const QString& nodeText);
