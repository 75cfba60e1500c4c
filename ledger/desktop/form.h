// What every window of Tallybook but the main one shares: its system name, the desktop's font,
// a key preview, and Escape that closes nothing.
#pragma once

#include <QDialog>
#include <QFont>

class QKeyEvent;

// The controls' font of every window.
QFont desktopFont();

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
