// Builds the Search/Replace and Navigate pages of the tools panel.
#include "form1.h"

#include "key_codes.h"
#include "named_widget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

// The page has no parent yet, so the caller must place it in a widget that will own it. The layout
// makes the fields, boxes and buttons children of the page, so members such as tSearch_ point to
// widgets that are deleted with it.
QWidget* TForm1::buildSearchPage() {
    auto* page = named(new QWidget, "Tools_Find");
    auto* layout = new QGridLayout(page);
    tSearch_ = named(new QLineEdit, "T_Search");
    tReplace_ = named(new QLineEdit, "T_Replace");
    layout->addWidget(new QLabel(QStringLiteral("Search")), 0, 0);
    layout->addWidget(tSearch_, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Replace")), 1, 0);
    layout->addWidget(tReplace_, 1, 1);
    caseSensitive_ =
        named(new QCheckBox(QStringLiteral("Case Sensitive")), "CheckBox1_CaseSensitive");
    wholeWord_ = named(new QCheckBox(QStringLiteral("Whole Words Only")), "CheckBox2_WholeWord");
    promptOnReplace_ =
        named(new QCheckBox(QStringLiteral("Prompt On Replace")), "CheckBox3_PromptOnReplace");
    promptOnReplace_->setChecked(true);
    forward_ = named(new QRadioButton(QStringLiteral("Forward")), "RadioButton1_Forward");
    backward_ = named(new QRadioButton(QStringLiteral("Backward")), "RadioButton2_Backward");
    // Radio buttons with the same parent exclude each other: once the layout has moved both to the
    // page, picking Backward clears Forward.
    forward_->setChecked(true);
    layout->addWidget(caseSensitive_, 0, 2);
    layout->addWidget(wholeWord_, 1, 2);
    layout->addWidget(promptOnReplace_, 2, 2);
    layout->addWidget(forward_, 0, 3);
    layout->addWidget(backward_, 1, 3);
    bFind_ = named(new QPushButton(QStringLiteral("Find")), "B_Find");
    bReplace_ = named(new QPushButton(QStringLiteral("Replace")), "B_Replace");
    bReplaceAll_ = named(new QPushButton(QStringLiteral("ReplaceAll")), "B_ReplaceAll");
    int column = 4;
    // Columns 0 to 3 are taken, so the buttons get 4, 5 and 6. They share one handler that is told
    // which was clicked; the lambda copies the pointer because the loop variable is gone by then.
    for (QPushButton* button : {bFind_, bReplace_, bReplaceAll_}) {
        layout->addWidget(button, 0, column++);
        connect(button, &QPushButton::clicked, this, [this, button] { FindReplaceClick(button); });
    }
    layout->setColumnStretch(1, 1);
    return page;
}

QWidget* TForm1::buildNavigatePage() {
    auto* page = named(new QWidget, "Tools_Navigate");
    auto* layout = new QGridLayout(page);
    tJumpLineNo_ = named(new QLineEdit(QStringLiteral("1")), "T_Jump_LineNo");
    auto* jump = named(new QPushButton(QStringLiteral("GoTo")), "B_Jump");
    cursorPos_ = named(new QLabel(QStringLiteral("GoTo Line No")), "CursorPos");
    layout->addWidget(new QLabel(QStringLiteral("GoTo Line No")), 0, 0);
    layout->addWidget(tJumpLineNo_, 0, 1);
    layout->addWidget(jump, 0, 2);
    layout->addWidget(cursorPos_, 0, 3);
    // The button sends a plain Enter, which commandFor turns into GoToLine only while the Navigate
    // page is shown.
    connect(jump, &QPushButton::clicked, this, [this] { menuKey(Keys::Enter, Keys::None); });

    // The cells start without items, so item() gives null until one is set. Qt counts the 15 rows
    // from 0 but BookmarkGridDblClick is passed a count from 1: the top row gives 1, the last 15.
    bookmarkGrid_ = named(new QTableWidget(15, 2), "BookmarkGrid");
    bookmarkGrid_->setHorizontalHeaderLabels({QStringLiteral("LineNo"), QStringLiteral("Comment")});
    bookmarkGrid_->setColumnWidth(0, 64);
    bookmarkGrid_->setColumnWidth(1, 700);
    bookmarkGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Only the fixed first column jumps; a double click on a cell edits it.
    connect(bookmarkGrid_->verticalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int row) { BookmarkGridDblClick(row + 1); });
    // The grid spans columns 0 to 4. Column 4 is empty in the row above and takes the spare width,
    // so the GoTo controls stay at the left.
    layout->addWidget(bookmarkGrid_, 1, 0, 1, 5);
    layout->setColumnStretch(4, 1);
    return page;
}
