#include "print_sequence.h"

#include "report_display.h"
#include "unit0.h"
#include "windows.h"

#include <QDialog>

namespace PrintSequence {

void showReport(QDialog* printWindow, const QString& tablePrefix, const QString& extension) {
    printWindow->accept();
    unit0::Str = tablePrefix + unit0::aFinancialYear + extension;
    windows().Dsp1->exec();
}

} // namespace PrintSequence
