// The print window of the franked dividends report for a period.
#pragma once

#include "form.h"
#include "window_fields.h"

class QPushButton;

class TAss1 : public CompanyForm {
    Q_OBJECT
  public:
    TAss1();

    WindowFields::DateEdits start, end;
    QPushButton* pButton;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void print();
};
