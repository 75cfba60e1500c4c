// The print window of one asset account's history over the yearly files, which it reads from
// disk: the bookkeeper is offered a commit first.
#pragma once

#include "form.h"
#include "window_fields.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TAss2 : public CompanyForm {
    Q_OBJECT
  public:
    TAss2();

    QLineEdit* AcctNo;
    QComboBox* Archived;
    QLabel *Label3, *Label4;
    WindowFields::DateEdits start, end;
    QPushButton* bPrint;

    // The account numbers an asset account can have; any other never reaches the engine, which
    // would take 0 and 6 in the request slot for a load and a commit.
    static constexpr int64_t kFirstAccount = 10000;
    static constexpr int64_t kLastAccount = 59998;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void showPeriod(bool shown);
    void print();
};
