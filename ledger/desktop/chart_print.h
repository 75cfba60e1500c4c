// The print window of the chart of accounts. Its fields and requests come with its own program.
#pragma once

#include "form.h"

class TCoa2 : public CompanyForm {
    Q_OBJECT
  public:
    TCoa2() : CompanyForm(QStringLiteral("Coa2"), QStringLiteral(" Print Chart Of Accounts")) {}
};
