// The print window of an asset account's history. Its fields and requests come with its own
// program.
#pragma once

#include "form.h"

class TAss2 : public CompanyForm {
    Q_OBJECT
  public:
    TAss2() : CompanyForm(QStringLiteral("Ass2"), QStringLiteral(" Asset History")) {}
};
