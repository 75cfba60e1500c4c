// The print window of the system parameter report: a range of kinds and of numbers. It has no
// show step, so its fields keep their texts from one showing to the next.
#pragma once

#include "form.h"

class QLineEdit;
class QPushButton;

class TSys2 : public Form {
    Q_OBJECT
  public:
    TSys2();

    QLineEdit* start_parameterno;
    QLineEdit* end_parameterno;
    QLineEdit* start_parameter;
    QLineEdit* end_parameter;
    QPushButton* bPrint;

  private:
    void print();
};
