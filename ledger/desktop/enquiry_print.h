// The print window of the account listing and the trial balance. Its fields and requests come with
// its own program.
#pragma once

#include "form.h"

class TEnq2 : public CompanyForm {
    Q_OBJECT
  public:
    TEnq2() : CompanyForm(QStringLiteral("Enq2"), QStringLiteral(" Print Accounts")) {}
};
