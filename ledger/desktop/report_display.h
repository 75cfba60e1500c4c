// The report display: the report file an engine program has just written, in a text view that
// can be scrolled and typed into; nothing typed is saved.
#pragma once

#include "form.h"

class QPlainTextEdit;

class TDsp1 : public Form {
    Q_OBJECT
  public:
    TDsp1();

    QPlainTextEdit* Memo1;

  protected:
    void showEvent(QShowEvent* event) override;
};
