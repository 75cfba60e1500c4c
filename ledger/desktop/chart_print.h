// The print window of the chart of accounts: a range of account numbers of the current company,
// or of a group's member companies. Its fields keep their texts from one showing to the next.
#pragma once

#include "form.h"

class QLineEdit;
class QPushButton;

class TCoa2 : public CompanyForm {
    Q_OBJECT
  public:
    TCoa2();

    QLineEdit* start_acctno;
    QLineEdit* end_acctno;
    QPushButton* bPrint;

  private:
    void print();
};
