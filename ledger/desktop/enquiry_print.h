// The print window of the account listing and the trial balance: a range of accounts and dates.
#pragma once

#include "form.h"
#include "window_fields.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class UpDown;

class TEnq2 : public CompanyForm {
    Q_OBJECT
  public:
    TEnq2();

    QLineEdit *start_acctno, *end_acctno;
    UpDown *start_acctno_spinner, *end_acctno_spinner;
    WindowFields::DateEdits start, end;
    QComboBox *printtrans_Combo, *printzero_Combo, *printnewpage_Combo;
    QPushButton* bPrint;

  protected:
    void showEvent(QShowEvent* event) override;
    bool previewKey(QKeyEvent& event, bool released) override;

  private:
    void print();
};
