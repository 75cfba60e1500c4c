// An up-down button pair beside an edit: the upper button steps by 1, the lower by -1.
#pragma once

#include <QWidget>

class QToolButton;

class UpDown : public QWidget {
    Q_OBJECT
  public:
    UpDown(const QString& name, QWidget* parent);

    QToolButton* up;
    QToolButton* down;

  signals:
    void stepped(int direction);

  protected:
    void resizeEvent(QResizeEvent* event) override;
};
