/*
 * Rebuilds a list from a table by starting a walk, stepping record by record until a nonzero
 * return code, then rewinding when rows were found.
 */
#include "list_walk.h"

#include "message_service.h"

#include <QTreeWidget>

namespace ListWalk {

QString rowNumberText(int64_t row) {
    // Three is a minimum width: 7 gives "007", while 1234 stays "1234".
    return QStringLiteral("%1").arg(row, 3, 10, QLatin1Char('0'));
}

int fill(QTreeWidget* list, int64_t TableNo, int64_t Accts, ledger::Number recordNo,
         const std::function<QStringList()>& columns, const QString& noRecords, QPoint at) {
    using namespace unit0;
    list->clear();
    L0_Call(TableNo, c_Start, 0, 0, Accts);
    for (;;) {
        L0_Call(TableNo, c_PreviousNext, 1, 0, Accts);
        if (returnCode() != 0) break;
        // columns() is given no row, so it has to run after each successful read.
        new QTreeWidgetItem(list, QStringList{rowNumberText(recordNo.get())} + columns());
    }
    if (list->topLevelItemCount() == 0) {
        Messages::notice(noRecords, at);
        return 0;
    }
    // The walk stands before the company's first row again, as the window's requests expect.
    L0_Call(TableNo, c_Start, 0, 0, Accts);
    list->scrollToItem(list->topLevelItem(0));
    return list->topLevelItemCount();
}

} // namespace ListWalk
