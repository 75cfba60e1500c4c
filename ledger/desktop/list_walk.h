// The list of a maintenance window: the current company's rows of one table, one list row per
// step of the engine's walk, the table row number first.
#pragma once

#include "unit0.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdint.h>

class QTreeWidget;

namespace ListWalk {

// Fills list with one row per row of TableNo that the walk visits (Accts: the all-accounts
// switch); columns gives the columns after the row number from the record the step loaded.
// When the company has no rows, shows noRecords at `at` and leaves the list empty. Answers the
// number of rows listed; the walk is left standing before the company's first row.
int fill(QTreeWidget* list, int64_t TableNo, int64_t Accts, ledger::Number recordNo,
         const std::function<QStringList()>& columns, const QString& noRecords, QPoint at);

// The row number as the list's first column shows it: at least three digits.
QString rowNumberText(int64_t row);

} // namespace ListWalk
