// How every print window ends: it closes, and the display window shows the report file that the
// engine has just written.
#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace PrintSequence {

// tablePrefix names the engine table's report ("B02_"); extension is ".PRT" but for the
// statements. A print the engine refused for a folder that cannot be written is told instead,
// and the print window stays.
void showReport(QDialog* printWindow, const QString& tablePrefix,
                const QString& extension = QStringLiteral(".PRT"));

// Whether a print window's period runs forwards (dates as "yyyy/mm/dd" text); when the end comes
// before the start the window is told so, prints nothing, and the end's field takes the focus.
bool periodInOrder(const QString& startDate, const QString& endDate, QWidget* endField);

} // namespace PrintSequence
