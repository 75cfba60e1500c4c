// The main window: the financial year in its caption, the choice of the current company or
// group, the sidebar that opens every other window, the commit, and the question whether to save
// when it closes. Closing it ends the program.
#pragma once

#include <QWidget>

#include <stdint.h>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class UpDown;

class Tmen1 : public QWidget {
    Q_OBJECT
  public:
    Tmen1();

    // Makes the company or group CompanyNo current and shows it; "0" and no name when none.
    // Answers whether one was found.
    bool ValidCompanyNo(int64_t CompanyNo);
    // Shows the general ledger and asset management groups that the parameter file switches on.
    void buildMenu();
    // The current company's first account and first journal entry, before a sidebar window opens.
    void getStart();
    // What the bookkeeper is told after the end of year answered result.
    static QString endOfYearResultText(int64_t result);

    QLabel* Label1;
    QLineEdit* company_no;
    UpDown* company_spinner;
    QLabel* company_desc;
    QTreeWidget* sidebar;
    QPushButton* bCommit;

  signals:
    // The window has closed and the program ends.
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildSidebar();
    void spin(int direction);
    void sidebarClicked();
    void act(int code);
    void endOfYear();
    void commit();
};
