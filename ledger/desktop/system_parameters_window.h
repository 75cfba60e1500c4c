// The system parameters: switch rows, companies and groups. It stays open beside the main window;
// when it closes, the main window returns to company 1 and shows the sidebar the rows now ask for.
#pragma once

#include "form.h"

class Tsys1 : public Form {
    Q_OBJECT
  public:
    Tsys1();

  protected:
    void closeEvent(QCloseEvent* event) override;
};
