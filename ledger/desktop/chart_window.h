// The current company's chart of accounts: number, name, kind, statement levels, balance side,
// control account, depreciation and unit price. A consolidated group's chart is only printed.
#pragma once

#include "form.h"
#include "maintenance_state.h"

#include <stdint.h>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class UpDown;

class TCoa1 : public CompanyForm {
    Q_OBJECT
  public:
    TCoa1();

    QLineEdit* key_acctno;
    QLineEdit* description;
    QComboBox* flag1_combo;
    QLineEdit* flag2;
    QLineEdit* flag3;
    QLineEdit* flag4;
    UpDown* flag2_spinner;
    UpDown* flag3_spinner;
    UpDown* flag4_spinner;
    QComboBox* BalanceIndicator_combo;
    QLineEdit* cntlacctno;
    QLineEdit* depreciation;
    QLineEdit* unitprice;
    QPushButton* bSave;
    QPushButton* bDelete;
    QPushButton* bCancel;
    QTreeWidget* ListView;
    QLabel* Panel3;

    void Key_Enable();
    void Details_Enable();
    // The company's accounts into the list; every later account walk covers all accounts.
    void COA_LISTVIEW();
    // Loads the account keyed (b01_recNo 0) or of row b01_recNo; true when ready to edit.
    bool GET_ACCT();
    void init_accts();
    // Checks the fields and writes the account; true when written.
    bool DETAILS_OKAY();

  protected:
    void showEvent(QShowEvent* event) override;
    bool previewKey(QKeyEvent& event, bool released) override;

  private:
    void fill();
    // The account acctNo as stored, key and fields; empty ones when the company has no such
    // account (acctNo 0: none).
    void showStored(int64_t acctNo);
    // Every detail field empty, no entry of a list chosen.
    void clearDetails();
    void putDetails();
    void save();
    void cancel();
    void remove();
    void listClicked(QTreeWidgetItem* row);
    void printGroup();

    MaintenanceControls controls_;
    // The account's number: as loaded, or as keyed when a new account was prepared.
    int64_t acctNo_ = 0;
};
