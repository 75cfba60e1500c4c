/*
 * Builds a tab whose highlighter works on the editor's own document and whose ruler follows the
 * editor's horizontal scroll bar.
 */
#include "editor_tab.h"

#include "ruler.h"
#include "source_edit.h"
#include "source_highlighter.h"

#include <QScrollBar>
#include <QVBoxLayout>

// The members are initialised in the order the class declares them, so editor_ must stay first:
// the other two read from it.
EditorTab::EditorTab(qint64 tabWidth, HighlighterRules rules, QWidget* parent)
    : QWidget(parent), editor_(new SourceEdit(tabWidth, this)),
      highlighter_(new SourceHighlighter(std::move(rules), editor_->document())),
      ruler_(new Ruler(SourceEdit::kTextIndent, editor_->font(), this)) {
    setObjectName(QStringLiteral("EditorTab"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ruler_);
    layout->addWidget(editor_);
    connect(editor_->horizontalScrollBar(), &QScrollBar::valueChanged, ruler_,
            &Ruler::setScrollOffset);
}

void EditorTab::load(SourceFile file) {
    // The text is taken before the move, which may empty file.
    editor_->setPlainText(file.text());
    sourceFile_ = std::move(file);
}
