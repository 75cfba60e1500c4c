// The grids of the tools panel: every column title and every cell's text shows whole in the fonts
// the grid is drawn with, and no column is narrower than designed. ctest runs it on the offscreen
// platform and under X with the installed fonts.
#include "editor_window.h"

#include <QHeaderView>
#include <QTableWidget>

#include <cmath>

namespace {

// The window shown with a file open and the Execute table opened by Alt+X, as a user sees it.
void showExecuteTable(EditorWindow& window) {
    writeAll(window.path("a.KLV"), "text\n");
    window.start();
    window.form->show();
    window.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
    window.open("a.KLV");
    window.key(Keys::letter('X'), Keys::Alt);
    QTRY_VERIFY(window.find<QTableWidget>("RunExtGrid")->isVisible());
}

// The pixels a text takes, laid out at fractional widths: any part of a pixel more cuts it.
int textWidth(const QFont& font, const QString& text) {
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

// The room a grid's column gives the title of its header section: the section less the style's
// header margin on either side.
int titleRoom(const QTableWidget& grid, int column) {
    const QHeaderView& header = *grid.horizontalHeader();
    return header.sectionSize(column) -
           2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
}

// The room a cell gives its text: the column less the text margin on either side and, in a cell
// with a check box, the box with its own margins.
int cellRoom(const QTableWidget& grid, const QTableWidgetItem& cell) {
    const QStyle& style = *grid.style();
    const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    int room = grid.columnWidth(cell.column()) - 2 * margin;
    if (cell.flags() & Qt::ItemIsUserCheckable && cell.data(Qt::CheckStateRole).isValid())
        room -= style.pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &grid) + 2 * margin;
    return room;
}

// Each fault of the grid: a title or a cell's text wider than its room, a column narrower than
// designed.
QStringList faultsOf(const QTableWidget& grid, const QList<int>& designed) {
    QStringList faults;
    for (int column = 0; column < grid.columnCount(); ++column) {
        const QString title = grid.horizontalHeaderItem(column)->text();
        const int needed = textWidth(grid.horizontalHeader()->font(), title);
        if (needed > titleRoom(grid, column))
            faults << QStringLiteral("%1: the title \"%2\" needs %3 pixels, its section shows %4")
                          .arg(grid.objectName(), title)
                          .arg(needed)
                          .arg(titleRoom(grid, column));
        if (grid.columnWidth(column) < designed[column])
            faults << QStringLiteral("%1: \"%2\" is %3 pixels wide, less than the %4 designed")
                          .arg(grid.objectName(), title)
                          .arg(grid.columnWidth(column))
                          .arg(designed[column]);
        for (int row = 0; row < grid.rowCount(); ++row) {
            const QTableWidgetItem* cell = grid.item(row, column);
            if (!cell || cell->text().isEmpty()) continue;
            const int text = textWidth(cell->font(), cell->text());
            if (text > cellRoom(grid, *cell))
                faults << QStringLiteral("%1: \"%2\" in row %3 needs %4 pixels, its cell shows %5")
                              .arg(grid.objectName(), cell->text())
                              .arg(row + 1)
                              .arg(text)
                              .arg(cellRoom(grid, *cell));
        }
    }
    return faults;
}

} // namespace

class ToolsLayoutTest : public QObject {
    Q_OBJECT
  private slots:
    void everyTitleAndCellShowsWhole_data();
    void everyTitleAndCellShowsWhole();
    void anEditedExecuteCellWidensItsColumn();
};

void ToolsLayoutTest::everyTitleAndCellShowsWhole_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QList<int>>("designed");
    QTest::newRow("Execute") << "RunExtGrid" << QList<int>{90, 50, 400, 400, 100};
    QTest::newRow("Help") << "HelpGrid1" << QList<int>{91, 400};
    QTest::newRow("Bookmarks") << "BookmarkGrid" << QList<int>{64, 700};
}

void ToolsLayoutTest::everyTitleAndCellShowsWhole() {
    QFETCH(QString, grid);
    QFETCH(QList<int>, designed);
    EditorWindow window;
    writeAll(
        window.config.filePath("quillpad.ini"),
        "<Build>\nCompile 1 . /usr/local/lib/kelvra/scripts/kelvra-build-and-link-with-runtime "
        "*.\nWWWWWWWWWWWWWWWW 1 . ./PAYROLL WWWWWWWWWWWWWWWWWWWW\n</Build>\n");
    showExecuteTable(window);
    auto* table = window.find<QTableWidget>(qPrintable(grid));
    QVERIFY(table);
    const QStringList faults = faultsOf(*table, designed);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void ToolsLayoutTest::anEditedExecuteCellWidensItsColumn() {
    EditorWindow window;
    showExecuteTable(window);
    auto* grid = window.find<QTableWidget>("RunExtGrid");
    const QString typed =
        QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM");
    for (int column : {int(Name), int(Parameter)}) {
        // A double click edits the cell; the test library sends its second press alone, after
        // the first click.
        const QPoint cell = grid->visualItemRect(grid->item(0, column)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
        QTRY_VERIFY(QApplication::focusWidget() != grid);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(grid->item(0, column)->text(), typed);
    }
    const QStringList faults = faultsOf(*grid, {90, 50, 400, 400, 100});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(ToolsLayoutTest)
#include "test_layout.moc"
