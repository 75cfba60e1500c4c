// The print window of the financial statements of the current company or group as at a date:
// profit and loss, trading statement and balance sheet.
#pragma once

#include "form.h"
#include "window_fields.h"

#include <stdint.h>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TRpt1 : public CompanyForm {
    Q_OBJECT
  public:
    TRpt1();

    WindowFields::DateEdits eop;
    QLabel* Label4;
    QComboBox* sub_Combo;
    QPushButton *bProfit, *bTrading, *bBalance;
    QLineEdit* closing;

    // Checks the date and prints one statement (1 profit and loss, 2 trading, 3 balance sheet);
    // subSwitch 1 takes control accounts instead of sub-accounts.
    void PRINT(int64_t reportNo, int64_t subSwitch);

  protected:
    void showEvent(QShowEvent* event) override;
};
