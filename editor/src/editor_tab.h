#pragma once

#include "highlighter_file.h"
#include "text_files.h"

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

    // The file as last read or saved: the editor's lines are saved in its encoding and line ends.
    const SourceFile& sourceFile() const { return sourceFile_; }
    void setSourceFile(SourceFile file) { sourceFile_ = std::move(file); }
    // Shows the file's lines in the editor.
    void load(SourceFile file);

  private:
    SourceEdit* editor_;
    SourceHighlighter* highlighter_;
    Ruler* ruler_;
    SourceFile sourceFile_;
};
