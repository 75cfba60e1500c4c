// The print window of the general journal. Its fields and requests come with its own program.
#pragma once

#include "form.h"

class TJrn2 : public CompanyForm {
    Q_OBJECT
  public:
    TJrn2() : CompanyForm(QStringLiteral("Jrn2"), QStringLiteral(" Print General Journal")) {}
};
