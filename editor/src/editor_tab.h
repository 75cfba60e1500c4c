#pragma once

#include "highlighter_file.h"

#include <QWidget>

class Ruler;
class SourceEdit;
class SourceHighlighter;

// One tab sheet of the editor area: the ruler above the editor, the highlighter on its text.
class EditorTab : public QWidget {
    Q_OBJECT
  public:
    EditorTab(qint64 tabWidth, HighlighterRules rules, QWidget* parent = nullptr);

    SourceEdit* editor() const { return editor_; }
    Ruler* ruler() const { return ruler_; }
    SourceHighlighter* highlighter() const { return highlighter_; }

  private:
    SourceEdit* editor_;
    SourceHighlighter* highlighter_;
    Ruler* ruler_;
};
