// The current company's general journal. Its fields and requests come with its own program.
#pragma once

#include "form.h"

class TJrn1 : public CompanyForm {
    Q_OBJECT
  public:
    TJrn1() : CompanyForm(QStringLiteral("Jrn1"), QStringLiteral(" General Journal")) {}
};
