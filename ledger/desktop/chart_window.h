// The current company's chart of accounts. Its fields and requests come with its own program.
#pragma once

#include "form.h"

class TCoa1 : public CompanyForm {
    Q_OBJECT
  public:
    TCoa1() : CompanyForm(QStringLiteral("Coa1"), QStringLiteral(" Chart Of Accounts")) {}
};
