// How every print window ends: it closes, and the display window shows the report file that the
// engine has just written.
#pragma once

#include <QString>

class QDialog;

namespace PrintSequence {

// tablePrefix names the engine table's report ("B02_"); extension is ".PRT" but for the
// statements.
void showReport(QDialog* printWindow, const QString& tablePrefix,
                const QString& extension = QStringLiteral(".PRT"));

} // namespace PrintSequence
