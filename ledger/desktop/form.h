// What every window of Tallybook but the main one shares: its system name, the desktop's font,
// a key preview, Escape that closes nothing, and the focus in its first field each time it is
// shown.
#pragma once

#include <QDialog>
#include <QFont>
#include <QList>

class QKeyEvent;

// The controls' font of every window.
QFont desktopFont();

class Form : public QDialog {
    Q_OBJECT
  public:
    explicit Form(const QString& formName);

    // The company number of the current company, two digits at least, and the title: "07 Display".
    static QString companyCaption(const QString& title);

    // The focus to the first usable one of the window's first fields, an edit's text selected,
    // so that what the bookkeeper types next replaces it.
    void focusFirstField();

  protected:
    // The fields that take the focus when the window is shown, in order; the first one usable
    // takes it (a maintenance window names its first key field, then its first detail field).
    void setFirstFields(const QList<QWidget*>& fields);
    bool event(QEvent* event) override;

    // A key meant for one of the window's controls; answers true to consume it.
    virtual bool previewKey(QKeyEvent& event, bool released);
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QList<QWidget*> firstFields_;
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
