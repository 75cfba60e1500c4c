/*
 * Builds the main window and turns clicks in its sidebar into the other windows. The constructor
 * makes the widgets, makes company 1 current and reads the switches that decide which sidebar
 * groups are seen. A left click goes from the event filter to sidebarClicked, which makes the
 * typed company current, and on to act, which opens a window or runs the end of year. Engine calls
 * leave their outcome in returnCode() and the engine's fields, so it is picked up before the next
 * call. The company's place in the parameter table is kept between calls in a01_system_recno.
 */
#include "main_window.h"

#include "asset_history_print.h"
#include "chart_window.h"
#include "dividends_print.h"
#include "enquiry_window.h"
#include "field_transfer.h"
#include "form.h"
#include "journal_window.h"
#include "message_service.h"
#include "statements_print.h"
#include "system_parameters_window.h"
#include "unit0.h"
#include "up_down.h"
#include "window_fields.h"
#include "windows.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

using namespace unit0;

namespace {

constexpr QPoint kMessagePosition{100, 100};
constexpr QPoint kEndOfYearPosition{150, 150};

// The sidebar's nodes in tree order: text, code, and the node they sit under (-1 at the top).
struct Node {
    const char* text;
    // What act switches on. A top node has one digit and its children add one to it: 24 is
    // Reports, under 2.
    int code;
    // An index into kNodes, not a code: 1 puts Reports under "General ledger", whose code is 2.
    int parent;
};
constexpr Node kNodes[] = {
    {"System", 1, -1},
    {"General ledger", 2, -1},
    {"Chart Of Accounts", 21, 1},
    {"General Journal", 22, 1},
    {"Account Enquiry", 23, 1},
    {"Reports", 24, 1},
    {"Generate Depreciation", 25, 1},
    {"End Of Year", 26, 1},
    {"Asset Management", 3, -1},
    {"Franked Dividend", 31, 8},
    {"Asset History", 32, 8},
};
// Both are indices into kNodes and also the positions nodeAt counts to, since the table is in tree
// order. A node added above "Asset Management" moves it from 8, and the parent column has to
// follow.
constexpr int kGeneralLedgerNode = 1;
constexpr int kAssetManagementNode = 8;
constexpr int kCodeRole = Qt::UserRole;

const char* const kEndOfYearQuestion = "                   Run End Of Year ?\n"
                                       "Note that you can only Archive accounts within\n"
                                       "Financial Year boundaries, so if you intend to\n"
                                       "archive any you should do so immediately before\n"
                                       "EOY process by modifying the current year file\n"
                                       "The archived account will not be copied to the\n"
                                       "new year";

template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Counts parents before their children and includes hidden and collapsed nodes, so index 8 is
// still "Asset Management" while "General ledger" is hidden. Null when index is past the last
// node.
QTreeWidgetItem* nodeAt(QTreeWidget* tree, int index) {
    QTreeWidgetItemIterator it(tree);
    for (int i = 0; *it; ++it, ++i)
        if (i == index) return *it;
    return nullptr;
}

} // namespace

Tmen1::Tmen1() {
    setObjectName(QStringLiteral("men1"));
    setFont(desktopFont());

    using namespace WindowFields;
    Label1 = label(this, QStringLiteral("Company No.:"), {188, 28, 79, 14}, "Label1");
    company_no = edit(this, "company_no", {276, 20, 26, 27}, 2, Filter::Numeric);
    company_no->setText(QStringLiteral("0"));
    company_no->setTextMargins(0, 0, 0, 0);
    company_spinner = new UpDown(QStringLiteral("company_spinner"), this);
    company_spinner->setGeometry(304, 20, 24, 27);
    connect(company_spinner, &UpDown::stepped, this, &Tmen1::spin);
    company_desc = label(this, QString(), 344, 28, "company_desc");
    buildSidebar();
    bCommit =
        button(this, "bCommit", QStringLiteral("Commit"), {194, 156, 75, 25}, Qt::StrongFocus);
    connect(bCommit, &QPushButton::clicked, this, &Tmen1::commit);
    setTabOrder(company_no, bCommit);

    // Books opened read-only say so where the bookkeeper always sees it.
    setWindowTitle(engine::b_ReadOnly.get() == 1 ? aFinancialYear + QStringLiteral(" (read-only)")
                                                 : aFinancialYear);
    // Writes company_no and company_desc, so both must exist by now. Without a company 1 the
    // window opens with "0" and no name.
    ValidCompanyNo(1);
    // Needs the nodes that buildSidebar made, as it only hides and shows them.
    buildMenu();
    sidebar->setCurrentItem(nodeAt(sidebar, 0));
}

void Tmen1::buildSidebar() {
    sidebar = named(new QTreeWidget(this), "sidebar");
    sidebar->setGeometry(-2, -4, 178, 413);
    sidebar->setHeaderHidden(true);
    sidebar->setColumnCount(1);
    sidebar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A click in the tree leaves the keyboard focus where it was, for instance in the company
    // number.
    sidebar->setFocusPolicy(Qt::NoFocus);
    sidebar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sidebar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The tree stands a few pixels above and left of the window; the padding keeps its first
    // node whole.
    sidebar->setStyleSheet(QStringLiteral(
        "QTreeWidget { background: #808080; color: white; padding: 4px 0px 0px 2px; }"));
    std::vector<QTreeWidgetItem*> items;
    for (const Node& node : kNodes) {
        // A parent must stand before its children in kNodes, because items holds only the nodes
        // made so far.
        auto* item = node.parent < 0 ? new QTreeWidgetItem(sidebar)
                                     : new QTreeWidgetItem(items[size_t(node.parent)]);
        item->setText(0, QLatin1String(node.text));
        item->setData(0, kCodeRole, node.code);
        items.push_back(item);
    }
    items[kGeneralLedgerNode]->setExpanded(true);
    items[kAssetManagementNode]->setExpanded(true);
    // Mouse events of a scrolling view arrive at its viewport, so a filter on the tree itself
    // would not see the clicks.
    sidebar->viewport()->installEventFilter(this);
}

// Clears number and name first, so a failed search leaves "0" on show. The remembered record
// number changes only on success, so after a failure the spinner still steps from the last company
// found.
bool Tmen1::ValidCompanyNo(int64_t CompanyNo) {
    company_no->setText(QStringLiteral("0"));
    company_desc->clear();
    if (L0_findCompany(CompanyNo) == 0) return false;
    a01_system_recno = engine::A01_Record_NO.get();
    company_no->setText(FieldTransfer::wholeNumberText(engine::A01_Parameter.get()));
    company_desc->setText(fieldText(engine::A01_Description));
    company_desc->adjustSize();
    return true;
}

void Tmen1::buildMenu() {
    QTreeWidgetItem* generalLedger = nodeAt(sidebar, kGeneralLedgerNode);
    QTreeWidgetItem* assetManagement = nodeAt(sidebar, kAssetManagementNode);
    // Both groups start hidden, so a switch row that is absent or cannot be read leaves its group
    // out of sight.
    generalLedger->setHidden(true);
    assetManagement->setHidden(true);
    // The parameter table is sorted, so the switch rows 1/2 and 1/3 stand in rows 2 and 3.
    for (int64_t row : {2, 3}) {
        L0_Call(c_A01, c_Read, row, 0, 0);
        if (returnCode() != 0 || engine::A01_ParameterNo.get() != 1) continue;
        // The row's content decides, not its place: with 1/2 absent, row 2 may hold 1/3, and it
        // then shows "Asset Management" while "General ledger" stays hidden.
        if (engine::A01_Parameter.get() == 2) generalLedger->setHidden(false);
        if (engine::A01_Parameter.get() == 3) assetManagement->setHidden(false);
    }
}

// Each record number is copied out right after its own start call. They stay in b01_recNo and
// b02_recNo for the window that opens next.
void Tmen1::getStart() {
    L0_Call(c_B01, c_Start, 1, 0, l1_True);
    b01_recNo = engine::B01_Record_NO.get();
    L0_Call(c_B02, c_Start, 1, 0, l1_False);
    b02_recNo = engine::B02_Record_NO.get();
}

void Tmen1::spin(int direction) {
    // Puts the engine back on the last company found before stepping, since other calls read this
    // table too; buildMenu, for one, reads rows 2 and 3.
    L0_Call(c_A01, c_Read, a01_system_recno, 0, 0);
    L0_Call(c_A01, c_PreviousNext, direction, 0, 0);
    // A step that fails leaves the number, the name and the remembered record as they were.
    if (returnCode() != 0) return;
    a01_system_recno = engine::A01_Record_NO.get();
    company_no->setText(FieldTransfer::wholeNumberText(engine::A01_Parameter.get()));
    company_desc->setText(fieldText(engine::A01_Description));
    company_desc->adjustSize();
    WindowFields::giveFocus(company_no);
}

// Acts on the release, when the press has already selected the node. The event is then passed on,
// so the tree still handles it, though only after sidebarClicked returns, which for a modal window
// means after it has closed.
bool Tmen1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == sidebar->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        sidebarClicked();
    return QWidget::eventFilter(watched, event);
}

void Tmen1::sidebarClicked() {
    const QList<QTreeWidgetItem*> selected = sidebar->selectedItems();
    if (selected.isEmpty()) return;
    const int code = selected.front()->data(0, kCodeRole).toInt();
    // The company is looked up whatever the code, so the typed number becomes current even for
    // "System". A failure stops only codes above 1: with an unknown 7 typed, 21 is refused and the
    // focus returns to the number, while 1 still opens the system parameters.
    if (!ValidCompanyNo(FieldTransfer::wholeNumber(company_no->text())) && code > 1) {
        Messages::refuse(company_no, QStringLiteral("Invalid Company No"), kMessagePosition);
        return;
    }
    act(code);
}

void Tmen1::act(int code) {
    const Windows& w = windows();
    auto openModal = [this](QDialog* window) {
        // Must follow the company check in sidebarClicked, so that the first account and entry
        // belong to the company just made current.
        getStart();
        window->exec();
    };
    switch (code) {
    case 1:
        // Not modal, so neither brought back from being minimised nor made active by its
        // showing: without that, what is typed next would go to the company number here, or to
        // a window out of sight.
        w.sys1->setWindowState(w.sys1->windowState() & ~Qt::WindowMinimized);
        w.sys1->show();
        w.sys1->raise();
        w.sys1->activateWindow();
        break;
    case 21:
        openModal(w.Coa1);
        break;
    case 22:
        openModal(w.Jrn1);
        break;
    case 23:
        openModal(w.Enq1);
        break;
    case 24:
        openModal(w.Rpt1);
        break;
    case 26:
        endOfYear();
        break;
    case 31:
        openModal(w.Ass1);
        break;
    case 32:
        openModal(w.Ass2);
        break;
    default:
        break; // the groups and "Generate Depreciation" do nothing
    }
}

// Some texts are completed from what the engine holds at the moment, such as the damaged file and
// line or the folder error, so ask for the text before making another engine call.
QString Tmen1::endOfYearResultText(int64_t result) {
    switch (result) {
    case 0:
        return QStringLiteral("End Of Year complete: next year's files are written");
    case 1:
        return QStringLiteral("Missing CA Account: End Of Year not run");
    case 2:
        return QStringLiteral("End Of Year has already been run for this company");
    case 4:
        return QStringLiteral("Financial Year 9999 has no next year: End Of Year not run");
    case 5:
        return QStringLiteral("No year is loaded in full: End Of Year not run");
    case kJournalFull:
        return tableFullText(c_B02) + QStringLiteral(": End Of Year not run");
    case 70:
        return QStringLiteral("End Of Year failed: next year's files could not be written; "
                              "no file was changed");
    case 71:
        return QStringLiteral("End Of Year failed while replacing the files; "
                              "load the year again");
    case 72:
        return QStringLiteral("End Of Year complete: next year's files are written, but the "
                              "books' folder could not be flushed to disk (%1)")
            .arg(folderError());
    case kLoadDamagedLine:
        return QStringLiteral("End Of Year not run: %1 line %2 is damaged; no file was changed")
            .arg(fieldText(engine::w_DamagedFile).trimmed())
            .arg(engine::n_DamagedLine.get());
    case kChartTooLong:
        return QStringLiteral("End Of Year not run: next year's chart would hold more than 1023 "
                              "accounts; no file was changed");
    case kFolderReadOnly:
        // If this year's books are read-only, that is the reason told. Otherwise the trouble lies
        // with the books to be written, so the text names the next year: 2025 when 2024 is loaded.
        if (engine::b_ReadOnly.get() == 1) return readOnlyText();
        return QStringLiteral("End Of Year not run: the books of %1 cannot be written (%2)")
            .arg(nFinancialYear + 1)
            .arg(folderError());
    case kBooksReadOnly: {
        if (engine::b_ReadOnly.get() == 1) return readOnlyText();
        // The holder may be unknown; the brackets are then left out.
        const QString holder = booksHolder();
        return QStringLiteral("End Of Year not run: the books of %1 are open elsewhere")
                   .arg(nFinancialYear + 1) +
               (holder.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(holder));
    }
    case kBooksWaiting:
        if (engine::b_ReadOnly.get() == 1) return readOnlyText();
        // Next year's books wait for an end of year of their own that is not finished yet.
        return QStringLiteral("End Of Year not run: an interrupted End Of Year is waiting for %1")
            .arg(waitingBooks());
    default:
        // A result without a text of its own is told by its number, so no outcome passes in
        // silence.
        return QStringLiteral("End Of Year not run (result %1)").arg(result);
    }
}

void Tmen1::endOfYear() {
    // Comes before the question, so nobody is asked to confirm a run that read-only books rule
    // out.
    if (refusedReadOnly(kEndOfYearPosition)) return;
    // No, Cancel and Escape all end here, before the engine is called.
    if (Messages::question(QLatin1String(kEndOfYearQuestion), kEndOfYearPosition) !=
        Messages::Answer::Yes)
        return;
    L0_Call(c_B07, c_EOY, 0, 0, 0);
    // Every outcome is told: a year that did not roll over must not look as if it had.
    Messages::notice(endOfYearResultText(returnCode()), kEndOfYearPosition);
}

void Tmen1::commit() {
    if (refusedReadOnly(kMessagePosition)) return;
    // Any answer but Yes commits nothing. The window stays open whatever commitBooks answers, so
    // the answer is not needed here as it is in closeEvent.
    if (Messages::question(QStringLiteral("Are you sure"), kMessagePosition) ==
        Messages::Answer::Yes)
        commitBooks(kMessagePosition);
}

void Tmen1::closeEvent(QCloseEvent* event) {
    // Books opened read-only hold no change to save or lose: told so, the window closes.
    if (!refusedReadOnly(kMessagePosition)) {
        switch (Messages::question(QStringLiteral("Save Changes"), kMessagePosition)) {
        case Messages::Answer::Yes:
            // Changes that could not be saved keep the window, to be committed once there is room.
            if (!commitBooks(kMessagePosition)) {
                // Ignoring the event keeps the window open, and returning here skips closed(), so
                // the program runs on.
                event->ignore();
                return;
            }
            break;
        // Closes without a commit.
        case Messages::Answer::No:
            break;
        case Messages::Answer::Cancel:
            event->ignore();
            return;
        }
    }
    event->accept();
    // main connects this signal to the application's quit, so only the paths that let the window
    // close may reach it.
    emit closed();
}
