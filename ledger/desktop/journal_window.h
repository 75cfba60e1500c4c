// The current company's general journal: entries keyed by their date and the time of day they
// were entered, with their accounts, value, units, reference, investment details and dividend
// amounts; the GST split of a new entry; and the entry the account enquiry drills down to.
#pragma once

#include "form.h"
#include "maintenance_state.h"

#include <QPoint>

#include <functional>

class CalculatorStrip;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class UpDown;

class TJrn1 : public CompanyForm {
    Q_OBJECT
  public:
    TJrn1();

    // The names and groupings of the investment transaction types 1 to 8; empty for any other.
    static QString typeName(int64_t type);
    static QString typeGrouping(int64_t type);

    // The time of day a new entry takes, "hh:mm:ss"; tests set a clock of their own.
    static inline std::function<QString()> timeOfDay;

    // The account enquiry opens the window on the entry in row b02_recNo, in the detail state.
    void FROM_ENQUIRY();

    // The maintenance operations.
    void Key_Enable();
    void Details_Enable();
    void TRAN_LISTVIEW();
    bool GET_TRAN();
    void init_trans();
    bool DETAILS_OKAY();

    QLineEdit *key_dd, *key_mm, *key_ccyy, *key_time;
    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3;
    QLineEdit* dracctno;
    UpDown* dracctno_spinner;
    QLabel* dracctno_description;
    QLineEdit* cracctno;
    UpDown* cracctno_spinner;
    QLabel* cracctno_description;
    QLineEdit *description, *value, *noofunits, *reference;
    QLineEdit* invtrantype;
    UpDown* invtrantype_spinner;
    QLabel* invtrantype_description;
    QLineEdit* invacctno;
    UpDown* invacctno_spinner;
    QLabel* invacctno_description;
    QLineEdit *invparcelno, *invgrouping, *invfrankedamt, *invimputedcredit;
    QPushButton *bSave, *bDelete, *bCancel;
    QTreeWidget* ListView;
    QLabel* pfKey;
    CalculatorStrip* Calc;

    bool bFromEnquiry = false;
    QPoint mess{150, 150}; // where the delete question, its answers and the list's notice stand

  protected:
    void showEvent(QShowEvent* event) override;
    bool previewKey(QKeyEvent& event, bool released) override;

  private:
    void buildTransactionTab();
    void buildInvestmentTab();
    void buildDividendsTab();
    bool keyReleased(const QKeyEvent& event);
    bool acts(const QKeyEvent& event) const;
    void listClicked(QTreeWidgetItem* row);
    void save();
    void remove();
    void stepType(int direction);
    void dividendsShown();
    bool detailsPass() const;
    void moveDetailsIn();
    // The row of the company's entry with that key and description; 0 when the list has none.
    int64_t storedRow(const QString& date, const QString& time, const QString& description) const;
    // The entry of that row as stored, key and fields; empty fields for row 0.
    void showStored(int64_t row);

    MaintenanceControls controls_;
    // The key of a new entry, taken when it was prepared.
    QString preparedDate_, preparedTime_;
};
