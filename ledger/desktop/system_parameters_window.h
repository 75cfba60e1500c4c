// The system parameters: switch rows, companies and groups. It stays open beside the main window;
// when it closes, the main window returns to company 1 and shows the sidebar the rows now ask for.
#pragma once

#include "form.h"
#include "maintenance_state.h"

#include <QList>

#include <array>
#include <stdint.h>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

class Tsys1 : public Form {
    Q_OBJECT
  public:
    Tsys1();

    QLineEdit* key_parameterno;
    QLineEdit* key_parameter;
    QLineEdit* description;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QLineEdit* password; // shows "#" for every character; its text goes only to A01_Password
    QLineEdit* lastreference;
    QLineEdit* gstaccount;
    QLineEdit* startyear;
    QLineEdit* unitprice;
    std::array<QLineEdit*, 12> company{}; // company01 to company12
    QPushButton* bSave;
    QPushButton* bDelete;
    QPushButton* bCancel;
    QTreeWidget* ListView;
    QLabel* Panel3;

    void Key_Enable();
    void Details_Enable();
    // Every row of the parameter file into the list; row 1 fills the fields.
    void SYS_LISTVIEW();
    // Loads the record for the keys (a01_recNo 0) or for row a01_recNo; true when ready to edit.
    bool GET_SYS();
    void init_parms();
    // Checks the fields and writes the record; true when written.
    bool DETAILS_OKAY();

    // The file holds no row yet, so only the record 1/1 may be entered.
    bool l1_Initial = true;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool previewKey(QKeyEvent& event, bool released) override;

  private:
    bool ValidParm1();
    bool ValidParm2();
    bool ValidParm3();
    // The tab of the record's kind in front, the only usable one.
    void showKindTab();
    void fill();
    void putDetails();
    // The first member field that names no company; none when every member is one.
    QWidget* memberNamingNoCompany() const;
    void save();
    void cancel();
    void remove();
    void listClicked(QTreeWidgetItem* row);

    MaintenanceControls controls_;
    // The record's key: as loaded, or as taken when a new record was prepared.
    int64_t kind_ = 0;
    int64_t number_ = 0;
    // The numbers of the company rows the list read.
    QList<int64_t> companies_;
};
