// The ledger of one account of the current company or group. Its fields and requests come with its
// own program.
#pragma once

#include "form.h"

class TEnq1 : public CompanyForm {
    Q_OBJECT
  public:
    TEnq1() : CompanyForm(QStringLiteral("Enq1"), QStringLiteral(" Account Enquiry")) {}
};
