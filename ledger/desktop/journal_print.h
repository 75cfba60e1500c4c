// The print window of the general journal: the entries of a period, of one reference or of
// every one, with or without their details, into the report display.
#pragma once

#include "form.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class TJrn2 : public CompanyForm {
    Q_OBJECT
  public:
    TJrn2();

    QLineEdit *start_dd, *start_mm, *start_ccyy;
    QLineEdit *end_dd, *end_mm, *end_ccyy;
    QLineEdit* reference;
    QComboBox* printdetails_Combo;
    QPushButton* bPrint;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void print();
};
