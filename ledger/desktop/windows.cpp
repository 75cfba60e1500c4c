/*
 * Builds the desktop's windows and keeps each one reachable in two ways: by its own type through
 * the Windows struct, and as a plain QWidget through an array indexed by creation order. Both are
 * filled in one pass by createWindows, with place doing the work for each window. Until that pass
 * has run, windows() and windowsInOrder() give out null pointers.
 */
#include "windows.h"

#include "account_search.h"
#include "asset_history_print.h"
#include "chart_print.h"
#include "chart_window.h"
#include "dividends_print.h"
#include "enquiry_print.h"
#include "enquiry_window.h"
#include "journal_print.h"
#include "journal_window.h"
#include "main_window.h"
#include "report_display.h"
#include "statements_print.h"
#include "system_parameters_print.h"
#include "system_parameters_window.h"

namespace {

Windows g_windows;
std::array<QWidget*, 14> g_order{};

// The index must be 0 to 13 and used once: the array access is unchecked, and a repeated index
// would replace the earlier window's entry.
template <typename W> W* place(int index, int left, int top, int width, int height) {
    auto* window = new W();
    window->setGeometry(left, top, width, height);
    g_order[size_t(index)] = window;
    return window;
}

} // namespace

Windows& windows() {
    return g_windows;
}

void createWindows() {
    Windows& w = g_windows;
    w.men1 = place<Tmen1>(0, 50, 50, 585, 280);
    w.sys1 = place<Tsys1>(1, 100, 100, 615, 640);
    w.Sys2 = place<TSys2>(2, 150, 150, 400, 80);
    w.Coa1 = place<TCoa1>(3, 100, 100, 615, 640);
    w.Coa2 = place<TCoa2>(4, 150, 150, 295, 80);
    w.Jrn1 = place<TJrn1>(5, 100, 100, 615, 640);
    w.Jrn2 = place<TJrn2>(6, 150, 150, 330, 140);
    w.Enq1 = place<TEnq1>(7, 100, 100, 615, 640);
    w.Enq2 = place<TEnq2>(8, 150, 150, 530, 200);
    w.Rpt1 = place<TRpt1>(9, 100, 100, 340, 220);
    w.Sch1 = place<TSch1>(10, 400, 150, 400, 500);
    w.Dsp1 = place<TDsp1>(11, 150, 150, 950, 640);
    w.Ass1 = place<TAss1>(12, 100, 100, 300, 100);
    w.Ass2 = place<TAss2>(13, 100, 100, 425, 150);
}

const std::array<QWidget*, 14>& windowsInOrder() {
    return g_order;
}
