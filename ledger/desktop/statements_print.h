// The print window of the financial statements. Its fields and requests come with its own program.
#pragma once

#include "form.h"

class TRpt1 : public CompanyForm {
    Q_OBJECT
  public:
    TRpt1() : CompanyForm(QStringLiteral("Rpt1"), QStringLiteral(" Print Reports")) {}
};
