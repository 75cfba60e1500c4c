// What every window of Tallybook but the main one shares: its system name, the desktop's font,
// a key preview, and Escape that closes nothing.
#pragma once

#include <QDialog>
#include <QFont>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

// The controls' font of every window.
QFont desktopFont();

// Builders of the window layouts: a caption whose top-left corner is at (x, y), and an edit at
// its bounds taking at most maxLength characters, numeric ones behind the numeric key filter.
enum class EditKind { Text, Numeric, RightAligned, NumericRightAligned };
QLabel* addCaption(QWidget* parent, const QString& text, int x, int y);
QLineEdit* addEdit(QWidget* parent, const char* name, const QRect& bounds, int maxLength,
                   EditKind kind = EditKind::Text);
// A button at its bounds that Tab passes over.
QPushButton* addButton(QWidget* parent, const char* name, const QString& text, const QRect& bounds);

class Form : public QDialog {
    Q_OBJECT
  public:
    explicit Form(const QString& formName);

    // The company number of the current company, two digits at least, and the title: "07 Display".
    static QString companyCaption(const QString& title);

  protected:
    // A key meant for one of the window's controls; answers true to consume it.
    virtual bool previewKey(QKeyEvent& event, bool released);
    void keyPressEvent(QKeyEvent* event) override;
};

// A window that works on the current company: its caption names the company when it is shown.
class CompanyForm : public Form {
    Q_OBJECT
  public:
    CompanyForm(const QString& formName, const QString& title);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QString title_;
};
