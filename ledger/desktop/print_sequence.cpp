/*
 * Ends a print by closing its window and showing the report, or keeps the window open with a
 * message when the folder cannot be written or the period runs backwards.
 */
#include "print_sequence.h"

#include "message_service.h"
#include "report_display.h"
#include "unit0.h"
#include "windows.h"

#include <QDialog>

namespace PrintSequence {

void showReport(QDialog* printWindow, const QString& tablePrefix, const QString& extension) {
    // No report file can be made beside books whose folder cannot be written: the window stays.
    if (unit0::returnCode() == unit0::kFolderReadOnly) {
        Messages::notice(
            QStringLiteral("Report not printed: the books' folder cannot be written (%1)")
                .arg(unit0::folderError()),
            QPoint(150, 150));
        return;
    }
    printWindow->accept();
    // The display reads this name while it is being shown, so it must be set before exec.
    unit0::Str = tablePrefix + unit0::aFinancialYear + extension;
    windows().Dsp1->exec();
}

bool periodInOrder(const QString& startDate, const QString& endDate, QWidget* endField) {
    // Text order is date order here because month and day have two digits: "2024/09/30" sorts
    // before "2024/10/01". Equal dates pass.
    if (startDate <= endDate) return true;
    Messages::refuse(endField, QStringLiteral("End date cannot be less then Start Date"),
                     QPoint(200, 200));
    return false;
}

} // namespace PrintSequence
