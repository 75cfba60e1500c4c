// The account search: the current company's value accounts from a typed number on; the account
// picked goes back to the field that asked for it.
#pragma once

#include "form.h"

#include <stdint.h>

class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

class TSch1 : public Form {
    Q_OBJECT
  public:
    TSch1();

    QTreeWidget* ListView;

    // F2 in an account field: records which field asked (its search code) and its number, opens
    // the search, and writes the account picked into the field and its name into nameLabel.
    static void ask(int64_t code, QLineEdit* field, QLabel* nameLabel);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void addLoadedAccount();
    void fill();
    void pick(QTreeWidgetItem* row);

    bool picked_ = false;
    int64_t pickedAcctNo_ = 0;
    QString pickedName_;
};
