#pragma once

#include <QPlainTextEdit>

// The editor of one tab: black, aqua text, no wrapping, a gutter of line numbers so that the text
// starts under the ruler's first column.
class SourceEdit : public QPlainTextEdit {
    Q_OBJECT
  public:
    static constexpr int kTextIndent = 72; // pixels from the tab's left edge to the first column

    explicit SourceEdit(qint64 tabWidth, QWidget* parent = nullptr);

    qint64 tabWidth() const { return tabWidth_; }
    QStringList lines() const;
    int lineCount() const { return blockCount(); }
    int topLine() const; // counted from 1
    void setTopLine(int line);
    void setCaretLine(int line);
    int caretLine() const;   // counted from 1
    int caretColumn() const; // counted from 1
    // Tabs, spaces and line ends drawn as marks.
    void setShowSpecialChars(bool shown);
    bool showsSpecialChars() const;

    void paintGutter(QPaintEvent* event);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QWidget* gutter_;
    qint64 tabWidth_;
};
