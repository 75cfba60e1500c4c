// The print window of the system parameter report. Its fields and requests come with its own
// program.
#pragma once

#include "form.h"

class TSys2 : public Form {
    Q_OBJECT
  public:
    TSys2() : Form(QStringLiteral("Sys2")) {
        setWindowTitle(QStringLiteral("Print System Parameters"));
    }
};
