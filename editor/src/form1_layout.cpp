// Builds the window's controls once, at start-up, each under its own name.
#include "folder_tree.h"
#include "form1.h"

#include "colour_text.h"
#include "key_codes.h"
#include "message_service.h"
#include "named_widget.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QValidator>

namespace {

// The Execute table's cells are written to the settings file as fields separated by single
// spaces, one row a line, so a space typed or pasted into one is refused, and so is a line break
// pasted, and the user is told which of them.
class FieldValidator : public QValidator {
  public:
    using QValidator::QValidator;
    // Returning Invalid makes the line edit drop the change, and the reason is kept in refused for
    // the notice. Line breaks are tested first, so a pasted text with both a break and a space is
    // reported as holding a line break. Empty input is acceptable.
    State validate(QString& input, int&) const override {
        if (input.contains(u'\n') || input.contains(u'\r'))
            refused = QStringLiteral("a line break");
        else if (input.contains(u' '))
            refused = QStringLiteral("a space");
        else
            return Acceptable;
        return Invalid;
    }
    // It is mutable because validate is const, and it keeps its value after later accepted input,
    // so it is meaningful only right after a rejection.
    mutable QString refused; // what the last input refused held
};

// Puts a FieldValidator on each line edit the table opens and reports what it refuses. It must be
// created with the grid as its parent, because createEditor uses the parent as the context of its
// connection and of the queued notice.
class FieldWithoutSpaces : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        auto* line = qobject_cast<QLineEdit*>(editor);
        // A cell editor that is not a line edit is handed back without a validator.
        if (!line) return editor;
        // The line edit owns the validator, so both go when the edit closes.
        auto* validator = new FieldValidator(line);
        line->setValidator(validator);
        // The notice waits until the key has been handled, for the edit closes when the box
        // takes the focus; it is queued on the grid, the delegate's owner.
        QObject* grid = QObject::parent();
        connect(line, &QLineEdit::inputRejected, grid, [this, grid, validator] {
            // One notice at a time: a space key held down is rejected again and again, but only
            // the first rejection queues a box until that box has been answered.
            if (std::exchange(noticePending_, true)) return;
            // The refused text is copied into the call now, since the edit and its validator may
            // be gone when the queued call runs.
            QMetaObject::invokeMethod(
                grid,
                [this, refused = validator->refused] {
                    MessageService::confirm(
                        QStringLiteral("A field of the Execute table cannot hold ") + refused,
                        MessageService::Buttons::Ok, MessageService::kMessagePosition);
                    noticePending_ = false;
                },
                Qt::QueuedConnection);
        });
        return editor;
    }

  private:
    // Shared by all the editors this delegate creates, and mutable because createEditor, which
    // hands it to the handler, is const.
    mutable bool noticePending_ = false;
};

QHBoxLayout* rowLayout(QWidget* owner) {
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QVBoxLayout* columnLayout(QWidget* owner) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// Sets each colour in two palette roles, because text fields and item views paint with Base and
// Text while plain widgets use Window and WindowText. An invalid base, as buildLeftPanel passes
// for its panel, leaves the background alone.
void setTextColour(QWidget* widget, QColor base, QColor text) {
    QPalette colours = widget->palette();
    if (base.isValid()) {
        colours.setColor(QPalette::Base, base);
        colours.setColor(QPalette::Window, base);
    }
    colours.setColor(QPalette::Text, text);
    colours.setColor(QPalette::WindowText, text);
    widget->setPalette(colours);
}

// Builds a table in which every cell already has an item, so that item(row, column) is not null
// for any cell within its size; connectExecuteGrid uses the items without a check. The table has
// no parent until a layout takes it.
QTableWidget* grid(const char* name, const QStringList& titles, const QList<int>& widths,
                   int rows) {
    auto* table = named(new QTableWidget(rows, int(titles.size())), name);
    table->setHorizontalHeaderLabels(titles);
    for (int column = 0; column < widths.size(); ++column)
        table->setColumnWidth(column, widths[column]);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < titles.size(); ++column)
            table->setItem(row, column, new QTableWidgetItem);
    return table;
}

} // namespace

// Menu items do no work of their own: apart from those of ProjectMenu, each hands menuKey the key
// and modifiers of its shortcut, so a command takes the same path from the menu as from the
// keyboard.
void TForm1::buildMenus() {
    auto* bar = named(new QMenuBar(this), "MainMenu1");
    setMenuBar(bar);
    projectMenu_ = named(bar->addMenu(QStringLiteral("ProjectMenu")), "ProjectMenu");
    projectMenu_->addAction(QStringLiteral("SelectRoot"))
        ->setObjectName(QStringLiteral("SelectRoot"));

    QMenu* file = named(bar->addMenu(QStringLiteral("File")), "File");
    // The caption serves as the object name too, so changing one changes both. Key and modifiers
    // are given apart from the shortcut and must agree with it, since only they reach the
    // dispatcher.
    auto fileItem = [&](const char* caption, QKeySequence shortcut, quint16 key, unsigned shift) {
        QAction* item = file->addAction(QLatin1String(caption));
        item->setObjectName(QLatin1String(caption));
        item->setShortcut(shortcut);
        // The key and modifiers are captured by value because the handler outlives this function.
        // File items call SHORTCUTS after the command, which the items made by keyMenu do not.
        connect(item, &QAction::triggered, this, [this, key, shift] {
            menuKey(key, shift);
            SHORTCUTS();
        });
        return item;
    };
    fileItem("New", QKeySequence(QStringLiteral("Ctrl+N")), Keys::letter('N'), Keys::Ctrl);
    QAction* save =
        fileItem("Save", QKeySequence(QStringLiteral("Ctrl+S")), Keys::letter('S'), Keys::Ctrl);
    save->setCheckable(true);
    save->setChecked(true);
    fileItem("SaveAs", QKeySequence(QStringLiteral("Ctrl+Shift+S")), Keys::letter('A'),
             Keys::Ctrl | Keys::ShiftKey);
    fileItem("Quit", QKeySequence(QStringLiteral("Ctrl+Q")), Keys::letter('Q'), Keys::Ctrl);
    file->addSeparator();
    fileItem("Compare Files", QKeySequence(QStringLiteral("Ctrl+Alt+C")), Keys::letter('C'),
             Keys::Ctrl | Keys::Alt);

    struct Item {
        const char* caption;
        const char* shortcut;
        quint16 key;
        unsigned shift;
    };
    // Builds a whole menu from a table of items. It returns the menu so that the caller can
    // connect to the menu itself, as is done for Help, whose list is empty.
    auto keyMenu = [&](const char* title, const std::vector<Item>& items) {
        QMenu* menu = named(bar->addMenu(QLatin1String(title)), title);
        for (const Item& item : items) {
            QAction* action = menu->addAction(QLatin1String(item.caption),
                                              QKeySequence(QLatin1String(item.shortcut)));
            action->setObjectName(QLatin1String(item.caption));
            connect(action, &QAction::triggered, this,
                    [this, key = item.key, shift = item.shift] { menuKey(key, shift); });
        }
        return menu;
    };
    using namespace Keys;
    keyMenu("Tools", {{"Search", "Alt+S", letter('S'), Alt},
                      {"Navigate", "Alt+N", letter('N'), Alt},
                      {"Execute", "Alt+X", letter('X'), Alt},
                      {"Output", "Alt+O", letter('O'), Alt},
                      {"Help", "Alt+H", letter('H'), Alt}});
    keyMenu("Edit", {{"Find", "Ctrl+F", letter('F'), Ctrl},
                     {"FindNext", "F3", F3, None},
                     {"FindPrevious", "Shift+F3", F3, ShiftKey},
                     {"Bookmark", "Ctrl+B", letter('B'), Ctrl}});
    // The menu "Help" has no items: opening it is the command.
    connect(keyMenu("Help", {}), &QMenu::aboutToShow, this, [this] { menuKey(letter('H'), Alt); });
    // One connection to the menu covers each of its actions, including those added to it later.
    connect(projectMenu_, &QMenu::triggered, this,
            [this](QAction* item) { ProjectMenuClick(item); });
}

// Builds the right-click menu of tree 1 or tree 2. Both trees must exist by now, for the view is
// taken from tree1_ or tree2_ here.
QMenu* TForm1::buildTreePopup(const char* name, int tree) {
    auto* popup = named(new QMenu(this), name);
    // Each handler stores the key before it is incremented, so Edit gets F4, Copy F5, Move F6,
    // MkDir F7 and Delete F8. The captions must stay in this order, or an item would run another
    // one's command.
    quint16 key = Keys::F4;
    for (const char* caption : {"Edit", "Copy", "Move", "MkDir", "Delete"})
        connect(popup->addAction(QLatin1String(caption)), &QAction::triggered, this,
                [this, key = key++] { menuKey(key, Keys::None); });
    connect(popup->addAction(QStringLiteral("AddToFavourites")), &QAction::triggered, this,
            [this] { PopupFavouritesClick(); });
    FolderTree* view = tree == 1 ? tree1_ : tree2_;
    // The tree becomes the active one as the menu opens, before an item can be chosen, so the
    // command finds the right tree active.
    connect(popup, &QMenu::aboutToShow, this, [this, tree] { makeTreeActive(tree); });
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the viewport's coordinates and is therefore mapped through the
    // viewport, not the view. A click below the last node leaves the current node as it is, and
    // the menu still opens.
    connect(view, &QWidget::customContextMenuRequested, this, [view, popup](const QPoint& where) {
        const QModelIndex node = view->indexAt(where);
        if (node.isValid()) view->setCurrentIndex(node); // a right click selects
        popup->exec(view->viewport()->mapToGlobal(where));
    });
    return popup;
}

// Builds the page with the two folder trees and its button strip, then the page with the code
// tree. The signals are connected last, when the widgets they name exist.
QWidget* TForm1::buildLeftPanel() {
    auto* panel = named(new QWidget, "PanelA");
    panel->setFixedWidth(430);
    setTextColour(panel, QColor(), namedColour("clAqua"));
    leftPages_ = named(new QTabWidget(panel), "Left_PageControl");
    leftPages_->setTabPosition(QTabWidget::West);
    columnLayout(panel)->addWidget(leftPages_);

    auto* sheet1 = named(new QWidget, "Left_TabSheet1");
    auto* trees = new QWidget(sheet1);
    tree1_ = new FolderTree(QStringLiteral("ShellTreeView1"), trees);
    tree2_ = new FolderTree(QStringLiteral("ShellTreeView2"), trees);
    QHBoxLayout* treeRow = rowLayout(trees);
    for (FolderTree* tree : {tree1_, tree2_}) {
        tree->setFixedWidth(200);
        treeRow->addWidget(tree);
    }
    treeRow->addStretch();
    QPalette selection = tree2_->palette();
    selection.setColor(QPalette::Highlight, namedColour("clNavy"));
    tree2_->setPalette(selection);

    auto* strip = named(new QWidget(sheet1), "PanelA3");
    strip->setFixedHeight(26);
    QHBoxLayout* buttons = rowLayout(strip);
    // The key counts up as in buildTreePopup: B_Edit sends F4 and B_Delete, the fifth, sends F8.
    // The order of the list decides the command, not the caption.
    quint16 key = Keys::F4;
    for (auto [name, caption] : {std::pair{"B_Edit", "F4-Edit"},
                                 {"B_Copy", "F5-Copy"},
                                 {"B_Move", "F6-Move"},
                                 {"B_MkDir", "F7-Mkdir"},
                                 {"B_Delete", "F8-Delete"}}) {
        auto* button = named(new QPushButton(QLatin1String(caption), strip), name);
        button->setFixedWidth(60);
        // A click on the button leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this,
                [this, key = key++] { menuKey(key, Keys::None); });
    }
    buttons->addStretch();
    QVBoxLayout* sheet1Layout = columnLayout(sheet1);
    sheet1Layout->addWidget(trees, 1);
    sheet1Layout->addWidget(strip);
    leftPages_->addTab(sheet1, QStringLiteral("F1"));

    auto* sheet2 = named(new QWidget, "Left_TabSheet2");
    codeView_ = named(new QTreeWidget(sheet2), "CodeView");
    codeView_->setHeaderHidden(true);
    codeView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    codeView_->setExpandsOnDoubleClick(false);
    setTextColour(codeView_, namedColour("clForm"), namedColour("clAqua"));
    columnLayout(sheet2)->addWidget(codeView_);
    leftPages_->addTab(sheet2, QStringLiteral("F2"));

    // The first addTab on an empty tab widget makes that tab current and emits currentChanged.
    // Connecting after both pages are in keeps Left_PageControlChange from running while the
    // window is still being built.
    connect(leftPages_, &QTabWidget::currentChanged, this, [this] { Left_PageControlChange(); });
    connect(codeView_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* node) { jumpToNode(node); });
    buildTreePopup("PopupMenu1", 1);
    buildTreePopup("PopupMenu2", 2);
    for (auto [tree, number] : {std::pair{tree1_, 1}, {tree2_, 2}}) {
        connect(tree, &QTreeView::clicked, this, [this, number] { makeTreeActive(number); });
        // A double click counts as F4 on this tree. It goes through handKey, which does not set
        // FIREDONCE: no shortcut key is about to be released, so the next key must not be
        // swallowed.
        connect(tree, &QTreeView::doubleClicked, this, [this, number] {
            state.ACTIVETREE = number;
            handKey(Keys::F4, Keys::None);
        });
    }
    return panel;
}

// The area starts without any page, and as long as it has none VALIDOPTION lets only a few keys
// through.
QWidget* TForm1::buildEditorArea() {
    auto* panel = named(new QWidget, "PanelB");
    editPages_ = named(new QTabWidget(panel), "Edit_PageControl");
    editPages_->setTabsClosable(true);
    editPages_->setCornerWidget(named(new QToolButton, "AddTabButton"), Qt::TopRightCorner);
    // Without an argument cornerWidget returns the one at the top right, which is the tool button
    // set just above, so the cast holds.
    static_cast<QToolButton*>(editPages_->cornerWidget())->setText(QStringLiteral("+"));
    columnLayout(panel)->addWidget(editPages_);
    connect(editPages_, &QTabWidget::currentChanged, this, [this] { Edit_PageControlChange(); });
    connect(editPages_, &QTabWidget::tabCloseRequested, this,
            [this](int position) { Edit_PageControlCloseTabClicked(position); });
    return panel;
}

// Stacks the shortcut buttons, the output and the input line; only the output has a stretch
// factor, so it takes the height that is left.
QWidget* TForm1::buildTerminalArea() {
    auto* panel = named(new QWidget, "PanelC");
    auto* strip = named(new QWidget(panel), "PanelC2");
    strip->setFixedHeight(27);
    QHBoxLayout* buttons = rowLayout(strip);
    buttons->addWidget(new QLabel(QStringLiteral("Shortcuts"), strip));
    // The size of shortcutButtons_ sets how many buttons there are. Name and index agree: SC0 is
    // kept at index 0, SC1 at index 1.
    for (int n = 0; n < int(shortcutButtons_.size()); ++n) {
        const QString name = QStringLiteral("SC%1").arg(n);
        auto* button = new QPushButton(name, strip);
        button->setObjectName(name);
        button->setFixedWidth(70);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, button] { ShortcutClick(button); });
        shortcutButtons_[n] = button;
    }
    buttons->addStretch();

    terminalOut_ = named(new QPlainTextEdit(QStringLiteral("Stdout"), panel), "TerminalOut");
    terminalOut_->setReadOnly(true);
    terminalOut_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QFont courier(QStringLiteral("Courier"));
    courier.setPixelSize(12);
    terminalOut_->setFont(courier);
    setTextColour(terminalOut_, namedColour("clBlack"), namedColour("clAqua"));

    terminalIn_ = named(new QLineEdit(panel), "TerminalIn");
    QFont sans(QStringLiteral("Sans"));
    sans.setPixelSize(12);
    terminalIn_->setFont(sans);
    setTextColour(terminalIn_, namedColour("clBlack"), namedColour("clYellow"));
    // The style draws an edit's frame in a darker shade of its Window colour: black would hide
    // the frame on the dark panel whenever the line has not the focus.
    QPalette frame = terminalIn_->palette();
    frame.setColor(QPalette::Window, namedColour("clSilver"));
    terminalIn_->setPalette(frame);

    QVBoxLayout* layout = columnLayout(panel);
    layout->addWidget(strip);
    layout->addWidget(terminalOut_, 1);
    layout->addWidget(terminalIn_);
    return panel;
}

// The order of the addTab calls is a contract. openToolsOn selects pages by index through
// constants such as NavigatePage and OutputPage, and VALIDOPTION keeps the last tab visible when
// no file is open, so Help has to stay last.
QWidget* TForm1::buildToolsPanel() {
    panelD_ = named(new QWidget, "PanelD");
    panelD_->setWindowTitle(QStringLiteral("Tools"));
    panelD_->setFixedHeight(188); // the editor and terminal areas keep 710 pixels above it
    toolsPages_ = named(new QTabWidget(panelD_), "Tools_PageControl");
    columnLayout(panelD_)->addWidget(toolsPages_);
    toolsPages_->addTab(buildSearchPage(), QStringLiteral("Search/Replace"));
    toolsPages_->addTab(buildNavigatePage(), QStringLiteral("Navigate"));
    runExtGrid_ = grid("RunExtGrid",
                       {QStringLiteral("Name"), QStringLiteral("Shortcut"),
                        QStringLiteral("Working Directory"), QStringLiteral("Executable"),
                        QStringLiteral("Parameter")},
                       {90, 50, 400, 400, 100}, kExecuteGridRows - 1);
    auto* execute = named(new QWidget, "Tools_Execute");
    columnLayout(execute)->addWidget(runExtGrid_);
    toolsPages_->addTab(execute, QStringLiteral("Execute"));
    // This needs the grid with all its cells, so it comes after the call to grid.
    connectExecuteGrid();

    outputMemo_ = named(new QPlainTextEdit(QStringLiteral("Output_Memo")), "Output_Memo");
    outputMemo_->setReadOnly(true);
    QFont monospace(QStringLiteral("Monospace"));
    monospace.setPixelSize(11);
    outputMemo_->setFont(monospace);
    // The panel gets its height once it is laid out, after the text is in: until the user
    // scrolls, the page stays on the text's end whatever height it gets.
    QScrollBar* outputBar = outputMemo_->verticalScrollBar();
    connect(outputBar, &QScrollBar::rangeChanged, this, [this, outputBar](int, int maximum) {
        if (outputAtEnd_) outputBar->setValue(maximum);
    });
    // A scroll by the user triggers a slider action, but setValue does not, so the handler above
    // can follow the end without clearing the flag itself.
    connect(outputBar, &QScrollBar::actionTriggered, this, [this] { outputAtEnd_ = false; });
    auto* output = named(new QWidget, "Tools_Output");
    columnLayout(output)->addWidget(outputMemo_);
    toolsPages_->addTab(output, QStringLiteral("Output"));
    helpGrid_ =
        grid("HelpGrid1", {QStringLiteral("Key"), QStringLiteral("Function")}, {91, 400}, 31);
    // The table is for reading only, so no click or key opens a cell editor.
    helpGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* help = named(new QWidget, "Tools_Help");
    columnLayout(help)->addWidget(helpGrid_);
    toolsPages_->addTab(help, QStringLiteral("Help"));
    return panelD_;
}

// Widens a column to fit its title and its cells but never narrows it. A column 50 wide that needs
// 72 becomes 72, and stays so when its text gets shorter again.
void TForm1::fitColumn(QTableWidget& grid, int column) {
    // The table view keeps its measure of a column's cells protected; the item view offers it.
    const QAbstractItemView& view = grid;
    const int needed =
        std::max(grid.horizontalHeader()->sectionSizeHint(column), view.sizeHintForColumn(column));
    if (needed > grid.columnWidth(column)) grid.setColumnWidth(column, needed);
}

// Sets up the Execute table: the delegate that refuses spaces, the double click on a row's header,
// and the check box that mirrors the Shortcut text.
void TForm1::connectExecuteGrid() {
    // The table does not take ownership of a delegate, so the grid is also made its parent, which
    // the delegate needs for its notices.
    runExtGrid_->setItemDelegate(new FieldWithoutSpaces(runExtGrid_));
    // RunExtGridDblClick counts rows from 1, the header counts from 0: a double click on the first
    // row passes 1.
    connect(runExtGrid_->verticalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int row) { RunExtGridDblClick(row + 1); });
    // This runs before itemChanged is connected, so these settings do not reach the handler.
    // UserRole holds the tick as last handled and must start out equal to the box, here false and
    // unchecked.
    for (int row = 0; row < runExtGrid_->rowCount(); ++row) {
        QTableWidgetItem* shortcut = runExtGrid_->item(row, Shortcut);
        shortcut->setCheckState(Qt::Unchecked);
        shortcut->setData(Qt::UserRole, false);
    }
    // The Shortcut cell keeps "1" or "0" as its text, as the settings file does; its check box
    // follows the text, and a click on the box sets the text.
    connect(runExtGrid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* cell) {
        // Every cell is set from the settings file at start, so each column is fitted then, and
        // again whenever one of its cells changes.
        fitColumn(*runExtGrid_, cell->column());
        if (cell->column() != Shortcut) return;
        const bool boxTicked = cell->checkState() == Qt::Checked;
        // itemChanged does not say what changed, so the box is compared with the remembered tick.
        // If the text becomes "1" while box and memory are both off, they agree, and the text
        // decides: ticked. If the user then clears the box, it differs from the memory, so it is a
        // click and the text becomes "0".
        const bool clicked = boxTicked != cell->data(Qt::UserRole).toBool();
        // For a change of text only exactly "1" ticks the box; an empty cell or any other text
        // unticks it, and that text is left as it is.
        const bool ticked = clicked ? boxTicked : cell->text() == QLatin1String("1");
        {
            // Each setter below would emit itemChanged and enter this handler again halfway
            // through the update. The block ends with this scope, so signals are on again before
            // SHORTCUTS is called.
            const QSignalBlocker quiet(runExtGrid_);
            cell->setData(Qt::UserRole, ticked);
            cell->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
            if (clicked) cell->setText(ticked ? QStringLiteral("1") : QStringLiteral("0"));
        }
        // Only a click on the box calls SHORTCUTS here; text set from the settings file or typed
        // does not.
        if (clicked) SHORTCUTS();
    });
}
