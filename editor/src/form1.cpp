/*
 * Builds the main window, gives it its starting state and routes its keys. The constructor
 * assembles the panels first, then FormCreate loads the settings and fills the widgets, and only
 * after that does the window begin to filter the application's key events. From then on a press is
 * noted with its modifiers, and the release hands both to FormKeyUp as a command. The shared state
 * object carries the active tree, the tools panel flag and the terminal's folder to the window's
 * other methods. Closing asks about modified tabs before FormClose runs.
 */
#include "form1.h"

#include "colour_text.h"
#include "folder_tree.h"
#include "key_codes.h"
#include "message_service.h"
#include "text_files.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Display text only: changing a row here changes no key. The 21 must follow the number of rows,
// since a smaller number does not compile and a larger one leaves blank rows at the end.
constexpr std::array<std::pair<const char*, const char*>, 21> kHelpRows = {{
    {"F1", "Displays the Project/File Trees"},
    {"F2", "Displays the CodeTree"},
    {"Ctrl+Shift+T", "Reload CodeTree"},
    {"Ctrl+N", "New File"},
    {"Ctrl+S", "Save"},
    {"Ctrl+Shift+S", "Save As"},
    {"Ctrl+Q", "Quit"},
    {"Alt+S", "Search/Replace"},
    {"Alt+N", "Navigate"},
    {"Alt+X", "Build"},
    {"Alt+O", "Output"},
    {"Alt+H", "Help"},
    {"Ctrl+F", "Search/Replace"},
    {"F3", "Find Next"},
    {"Shift+F3", "Find Previous"},
    {"Ctrl+B", "Bookmark"},
    {"Ctrl+W", "Toggle Whitespace"},
    {"Ctrl+U", "UpperCase"},
    {"Ctrl+L", "LowerCase"},
    {"Alt+Shift+S", "Sort"},
    {"Ctrl+Alt+C", "Compare Files"},
}};

// The dispatcher's code for a released key; 0 for keys it has no use for.
quint16 dispatcherKey(const QKeyEvent& event) {
    // Qt's codes for A to Z are the capital letters' own character codes, so they pass unchanged;
    // function keys are shifted by their distance from F1, so F3 becomes Keys::F1 + 2. Digits and
    // F9 upwards fall through to 0.
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return quint16(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F8) return quint16(Keys::F1 + (key - Qt::Key_F1));
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return Keys::Enter;
    if (key == Qt::Key_Escape) return Keys::Esc;
    return 0;
}

// Modifiers other than these three, such as the keypad flag, are dropped, so they cannot keep a
// key from matching its command.
unsigned dispatcherShift(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? Keys::ShiftKey : 0u) |
           (modifiers & Qt::AltModifier ? Keys::Alt : 0u) |
           (modifiers & Qt::ControlModifier ? Keys::Ctrl : 0u);
}

QPalette windowPalette() {
    QPalette colours;
    colours.setColor(QPalette::Window, namedColour("clMenu"));
    colours.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
    colours.setColor(QPalette::Base, namedColour("clWindow"));
    colours.setColor(QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
    colours.setColor(QPalette::Button, namedColour("clBtnFace"));
    colours.setColor(QPalette::ButtonText, QColor(0xE0, 0xE0, 0xE0));
    colours.setColor(QPalette::Highlight, namedColour("clHighlight"));
    return colours;
}

} // namespace

TForm1::TForm1(const QString& startupDir, const QString& rootFolder, QWidget* parent)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quillpad"));
    setPalette(windowPalette());
    // The settings file name is appended to this folder without a separator, so "/opt/q" has to
    // become "/opt/q/".
    state.STARTUPDIR = startupDir.endsWith(u'/') ? startupDir : startupDir + u'/';
    buildMenus();

    auto* client = new QWidget(this);
    auto* row = new QHBoxLayout(client);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(buildLeftPanel());
    auto* right = new QWidget(client);
    auto* column = new QVBoxLayout(right);
    column->setContentsMargins(0, 0, 0, 0);
    splitter_ = new QSplitter(Qt::Horizontal, right);
    splitter_->setObjectName(QStringLiteral("Splitter1"));
    splitter_->setHandleWidth(3);
    splitter_->addWidget(buildEditorArea());
    splitter_->addWidget(buildTerminalArea());
    // These come to 768 and 597; QSplitter treats them as proportions and scales them to the width
    // it really gets.
    splitter_->setSizes({1200 - 430 - 2, 1800 - 1200 - 3});
    column->addWidget(splitter_, 1);
    column->addWidget(buildToolsPanel());
    row->addWidget(right, 1);
    setCentralWidget(client);

    // FormCreate uses the trees, grids and terminal built above, so it cannot move up. The filter
    // goes in last, so that no key reaches a half-built window.
    FormCreate(rootFolder);
    qApp->installEventFilter(this);
}

// The fit is worked out on the outer rectangle, frame included, and the frame is taken off again
// at the end. On a 1920 by 1080 area at 0,0 with a 30 pixel title bar, the outer rectangle is
// 200,20 with 1800 by 955 and sticks out on the right; left is clamped to 1920 - 1800 = 120, and
// the answer is 120,50 with 1800 by 925.
QRect TForm1::startGeometry(const QRect& available, const QMargins& frame) {
    const QRect designed(200, 50, 1800, 925);
    QRect outer = designed.marginsAdded(frame);
    if (available.contains(outer)) return designed;
    // Shrinking comes before moving: it keeps the upper limit of each clamp from falling below the
    // lower one, which std::clamp does not allow. The + 1 is there because QRect's right() and
    // bottom() are the last pixel inside.
    outer.setSize(outer.size().boundedTo(available.size()));
    outer.moveTo(std::clamp(outer.left(), available.left(), available.right() + 1 - outer.width()),
                 std::clamp(outer.top(), available.top(), available.bottom() + 1 - outer.height()));
    return outer.marginsRemoved(frame);
}

void TForm1::placeOnScreen() {
    // The platform window gives the frame's margins where it knows them before the window shows.
    winId();
    // windowHandle() is null until winId() has created the platform window.
    setGeometry(startGeometry(screen()->availableGeometry(), windowHandle()->frameMargins()));
}

void TForm1::FormCreate(const QString& rootFolder) {
    const SettingsReadResult read =
        readSettingsFile(state.STARTUPDIR + QLatin1String(kSettingsFileName));
    settingsTaken_ = read.taken;
    applySettings(read.settings);
    // Taken back from the window after the settings are applied, so that the close compares two
    // results of the same method.
    settingsAtStart_ = currentSettings();
    fillHelpRows();
    panelD_->setVisible(false);
    state.TOOLSYES = false;
    for (FolderTree* tree : {tree1_, tree2_}) {
        tree->setRootFolder(rootFolder);
        tree->setCurrentIndex(tree->rootNode());
    }
    // The root node was selected before this call, so it has to be expanded by hand on the next
    // line.
    tree1_->expandOnSelection();
    tree1_->expand(tree1_->rootNode());
    showLeftPage(0);
    makeTreeActive(2);
    state.WHITESPACE = false;
    state.CMDS.clear();
    state.PWD = QDir::currentPath();
    terminalOut_->appendPlainText(state.PWD);
    SHORTCUTS();
    // Start-up completes whatever the settings file held; its faults are reported together once
    // the window is up.
    QStringList errors = read.errors;
    if (read.taken == SettingsTaken::Part)
        errors << state.STARTUPDIR + QLatin1String(kSettingsFileName) +
                      QStringLiteral(": it is kept as it is at close unless a setting is changed");
    // The queued call waits for the event loop, and Qt drops it if the window is destroyed first.
    if (!errors.isEmpty())
        QMetaObject::invokeMethod(
            this, [error = errors.join(u'\n')] { MessageService::reportError(error); },
            Qt::QueuedConnection);
}

// Both columns of each row must already hold an item, because item() answers null for an empty
// cell.
void TForm1::fillHelpRows() {
    for (int row = 0; row < int(kHelpRows.size()); ++row) {
        helpGrid_->item(row, 0)->setText(QLatin1String(kHelpRows[row].first));
        helpGrid_->item(row, 1)->setText(QLatin1String(kHelpRows[row].second));
    }
}

// Any answer but Yes keeps the window open, and FormClose then does not run.
void TForm1::closeEvent(QCloseEvent* event) {
    // Edits are never dropped without a question.
    if (anyTabModified() &&
        MessageService::confirm(
            QStringLiteral("File has not been save - do you still want to quit"),
            MessageService::Buttons::YesCancel,
            MessageService::kMessagePosition) != MessageService::Answer::Yes) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // The window sees every key first, whichever of its controls has the focus.
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::KeyRelease) || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    const QWidget* focus = QApplication::focusWidget();
    // Qt offers an unhandled key to the control's parents in turn, and this filter sees each
    // delivery. Only the one to the focused control counts, or to the window itself when nothing
    // has the focus.
    if (widget->window() != this || (focus ? widget != focus : widget != this)) return false;
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    quint16 key = dispatcherKey(*keyEvent);
    // A key means what was held when it was pressed: Ctrl, Alt or Shift is often let go before
    // the letter, and the release would then carry none of them.
    unsigned shift = dispatcherShift(keyEvent->modifiers());
    // Auto-repeats are left out, so they cannot overwrite the modifiers of the real press. A
    // release with no entry here, its press having gone elsewhere, uses its own modifiers.
    if (press && !keyEvent->isAutoRepeat() && key != 0) heldAtPress_[key] = shift;
    if (!press && !keyEvent->isAutoRepeat()) {
        if (const auto held = heldAtPress_.find(key); held != heldAtPress_.end()) {
            shift = held->second;
            heldAtPress_.erase(held);
        }
    }
    // The command runs when the key is released; the focused control must not act on the
    // press of the same key first.
    const bool command = key != 0 && commandFor(key, shift, toolsView()) != Command::None;
    if (press) {
        // The terminal line acts on presses, auto-repeats included, so holding Up keeps walking
        // back.
        if (widget == terminalIn_) TerminalInKeyDown(keyEvent->key());
        return command;
    }
    // Some platforms send repeated releases while a key is held; without this the command would
    // run again for each.
    if (keyEvent->isAutoRepeat()) return false;
    if (key != 0) FormKeyUp(key, shift);
    // Nor does the release go on to the control's parents: once a message of the command has
    // taken the focus away, the window itself would take it for a second release.
    return command;
}

// QTabWidget signals no change when the page is already current, so the captions are recoloured by
// a direct call.
void TForm1::showLeftPage(int page) {
    leftPages_->setCurrentIndex(page);
    Left_PageControlChange();
}

// An invalid QColor makes the tab bar use its own text colour again, which clears an earlier
// yellow.
void TForm1::recolourCaptions(QTabWidget& pages) {
    for (int page = 0; page < pages.count(); ++page)
        pages.tabBar()->setTabTextColor(page, page == pages.currentIndex() ? namedColour("clYellow")
                                                                           : QColor());
}

void TForm1::Left_PageControlChange() {
    recolourCaptions(*leftPages_);
}

// The active tree is the source of copy, move and delete, and the other one is the destination.
// Only the Base colour changes; the rest of each view's palette is kept.
void TForm1::makeTreeActive(int tree) {
    FolderTree* active = tree == 1 ? tree1_ : tree2_;
    FolderTree* other = tree == 1 ? tree2_ : tree1_;
    for (auto [view, colour] :
         {std::pair{active, "clMenu"}, {other, "clGradientInactiveCaption"}}) {
        QPalette colours = view->palette();
        colours.setColor(QPalette::Base, namedColour(colour));
        view->setPalette(colours);
    }
    state.ACTIVETREE = tree;
}

FolderTree* TForm1::activeTree() const {
    return state.ACTIVETREE == 1 ? tree1_ : tree2_;
}
