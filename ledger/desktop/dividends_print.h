// The print window of the franked dividends report. Its fields and requests come with its own
// program.
#pragma once

#include "form.h"

class TAss1 : public CompanyForm {
    Q_OBJECT
  public:
    TAss1() : CompanyForm(QStringLiteral("Ass1"), QStringLiteral(" Franked Dividends")) {}
};
