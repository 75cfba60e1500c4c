#include "code_tree.h"

#include "line_reader.h"

#include <array>

namespace {

constexpr int kRoot = -1;
constexpr int kNoNode = -2;

// Where a heading line goes: under a level's last node, under the root, or nowhere.
struct Placement {
    bool yieldsNode;
    int depth; // 0 when the node neither nests nor becomes a level node
};

Placement placementOf(const QString& heading) {
    const qsizetype space = heading.indexOf(u' ');
    if (space < 0) return {true, 0};
    const QString routine = heading.mid(space + 2);
    if (routine.isEmpty()) return {false, 0};
    qsizetype digits = 0;
    while (digits < routine.size() && routine[digits].isDigit() && routine[digits].unicode() < 128)
        ++digits;
    if (digits == routine.size()) return {false, 0};
    // A routine number longer than the levels reach is placed under the root.
    if (digits >= kCodeTreeLevels) return {true, 0};
    return {true, int(digits)};
}

bool holdsPattern(const QString& heading, const QStringList& patterns) {
    // A blank line of the pattern section names nothing, so it must not match every line.
    for (const QString& pattern : patterns)
        if (!pattern.isEmpty() && heading.contains(pattern)) return true;
    return false;
}

} // namespace

std::vector<CodeTreeNode> buildCodeTree(const QStringList& patterns, const QStringList& lines) {
    std::vector<CodeTreeNode> nodes;
    if (patterns.isEmpty()) return nodes;
    std::array<int, kCodeTreeLevels> levels;
    levels.fill(kNoNode);
    levels[0] = kRoot;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString heading = trimLeadingBlanks(lines[n]).toUpper();
        if (!holdsPattern(heading, patterns)) continue;
        const Placement place = placementOf(heading);
        if (!place.yieldsNode) continue;
        const QString text = QStringLiteral("%1 ").arg(n + 1, 5, 10, QLatin1Char('0')) + heading;
        const int parent = place.depth == 0 ? kRoot : levels[place.depth - 1];
        if (parent == kNoNode) {
            nodes.push_back({text, kRoot});
            continue;
        }
        nodes.push_back({text, parent});
        if (place.depth > 0) levels[place.depth] = int(nodes.size() - 1);
    }
    return nodes;
}

std::optional<int> codeTreeLineNumber(const QString& nodeText) {
    bool ok = false;
    // Five digits at least: a file beyond line 99999 gives six.
    const int line = nodeText.section(u' ', 0, 0).toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return line;
}
