#pragma once

#include <QWidget>

// The column scale above an editor: a tick per character column, a number every ten, starting at
// the indent where the editor's text starts and following its horizontal scrolling.
class Ruler : public QWidget {
    Q_OBJECT
  public:
    Ruler(int indent, const QFont& font, QWidget* parent = nullptr);
    void setScrollOffset(int pixels);
    QSize sizeHint() const override { return {762, 24}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int indent_;
    int scrollOffset_ = 0;
    QFont columnFont_;
};
