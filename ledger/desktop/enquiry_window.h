// The ledger of one account of the current company, or of one account number across a
// consolidated group, for a period: every journal line with its amount and running balance.
#pragma once

#include "form.h"
#include "window_fields.h"

#include <stdint.h>

class CalculatorStrip;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class UpDown;

class TEnq1 : public CompanyForm {
    Q_OBJECT
  public:
    TEnq1();

    QLineEdit* acctno;
    UpDown* acctno_spinner;
    QLabel* acctno_description;
    WindowFields::DateEdits start, end;
    QLabel* units;
    QTreeWidget* ListView;
    QLabel* pfkey;
    CalculatorStrip* Calc;

    // F5: the enquiry of the account and period typed, built again from the engine. False when
    // refused for what a field holds (a date, the account): the list is then empty and the field
    // has the focus.
    bool TRAN_LISTVIEW();

    // An amount in cents as the list shows it: "1,234.50", "-0.50".
    static QString amountText(int64_t cents);
    // A running balance: a negative one without its sign in parentheses, any other between
    // blanks.
    static QString balanceText(int64_t cents);

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool previewKey(QKeyEvent& event, bool released) override;

  private:
    bool isGroup() const;
    // The list, the key panel and the calculator placed in the window as wide as it is.
    void placeList();
    // The width of a list column that shows text whole, whatever its digits.
    int cellWidth(const QString& text) const;
    void rowClicked(QTreeWidgetItem* row);

    int listWidth_ = 0;        // the list at its narrowest
    int descriptionWidth_ = 0; // its description column then
};
