#pragma once

#include "editor_state.h"
#include "highlighter_file.h"
#include "key_dispatch.h"
#include "settings_file.h"

#include <QMainWindow>

#include <map>
#include <optional>
#include <set>

class EditorTab;
class FolderTree;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTableWidget;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// Quillpad's one window: two folder trees and the code tree on the left, the editor tabs in the
// middle, the terminal on the right and the tools panel below. Every command reaches it as a
// key released (FormKeyUp), real or handed over by a menu, button or tab event.
class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    // startupDir holds quillpad.ini and the highlighter files; rootFolder is where both trees
    // start.
    TForm1(const QString& startupDir, const QString& rootFolder, QWidget* parent = nullptr);

    EditorState state;

    // Where the window opens, as the geometry of its client area: at 200,50 with 1800 by 925
    // pixels where the available area of the screen holds that with the window's frame, else
    // moved and, where it must be, made smaller to lie inside the area.
    static QRect startGeometry(const QRect& available, const QMargins& frame);
    // Places the window so on the screen it opens on.
    void placeOnScreen();

    // The key dispatcher; key is set to 0 once a command has run or the filter rejected it.
    void FormKeyUp(quint16& key, unsigned shift);
    bool VALIDOPTION(quint16 key, unsigned shift);
    void TOOLS();

    // Search, navigation, bookmarks and the editing commands of the dispatcher.
    void FIND(QObject* sender);
    void FindReplaceClick(QPushButton* button);
    void ADDBOOKMARK();
    void BookmarkGridDblClick(int gridRow);
    void compareFiles();

    // Editor tabs.
    void X_EDIT();
    void NEWFILE();
    // Both answer the path the tab's text was written to; none when it was not written.
    std::optional<QString> SAVEFILE();
    std::optional<QString> SAVEFILEAS();
    void QUITFILE();
    EditorTab* tabAt(int position) const;

    // Code tree.
    void CODETREEVIEW(const QString& path);
    void reloadCodeTree();
    void jumpToNode(QTreeWidgetItem* node);

    void SHORTCUTS();

    // The Execute table and the terminal.
    void RunExtGridDblClick(int gridRow);
    void ShortcutClick(QPushButton* button);
    // Answers whether the command ran and ended with exit status 0.
    bool RUNEXTERNAL(const QString& folder, const QString& executable, const QString& parameter);
    void TERMINAL(const QString& line);
    // The terminal edit's key-down: Enter runs the line, Up and Down walk the history.
    void TerminalInKeyDown(int qtKey);

    // File browser operations between the two folder trees.
    void X_COPY();
    void X_MOVE();
    void X_MKDIR();
    void X_DELETE();
    void ProjectMenuClick(QAction* item);
    void PopupFavouritesClick();

    // The settings as the window holds them now, in the form written at close.
    SettingsFile currentSettings() const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildMenus();
    QWidget* buildSearchPage();
    QWidget* buildNavigatePage();
    QMenu* buildTreePopup(const char* name, int tree);
    void connectExecuteGrid();
    QWidget* buildLeftPanel();
    QWidget* buildEditorArea();
    QWidget* buildTerminalArea();
    QWidget* buildToolsPanel();
    void fillHelpRows();
    // Widens a grid's column, where it must, so that its title and the text of each of its cells
    // show whole in the fonts of the header and of the grid.
    static void fitColumn(QTableWidget& grid, int column);

    void FormCreate(const QString& rootFolder);
    void FormClose();
    void applySettings(const SettingsFile& settings);

    void NEWSYNEDIT();
    HighlighterRules HIGHLIGHT(const QString& extension);
    void SHUFFLEFILES();
    void Edit_PageControlChange();
    void Edit_PageControlCloseTabClicked(int position);
    void Left_PageControlChange();
    // The active page's caption in yellow, the others in the default colour.
    static void recolourCaptions(QTabWidget& pages);
    void showLeftPage(int page);
    void makeTreeActive(int tree);
    void activateTab(int position);
    void closeActiveTab();
    void handKey(quint16 key, unsigned shift);
    void menuKey(quint16 key, unsigned shift);
    bool anyTabModified() const;
    bool writeSourceTo(const QString& path);
    // Whether the active tab's text may go to path: asks when the tab's own file was written
    // since the tab read it, or when path names another file that exists.
    bool mayWriteOver(const QString& path, bool ownFile) const;
    // The tab whose file is the file at path, links resolved; -1 when none.
    int tabOfFile(const QString& path) const;
    FolderTree* activeTree() const;

    void runCommand(Command command);
    void openToolsOn(int page);
    ToolsView toolsView() const;
    void focusActiveEditor();
    void goToLine();
    void openSearch();
    void showCursorPos();
    void toggleWhitespace();
    void duplicateLine();
    void changeCase(bool upper);
    void sortLines();
    void runRow(int gridRow);
    // Whether the program at path may run: asks when the last build of its source failed or
    // when it is older than its source; source is the file just saved.
    bool mayRunProgram(const QString& program, const QString& source);
    void showOutput(const QStringList& lines);
    enum class CopyOutcome { Done, Incomplete, NotRun };
    CopyOutcome copyEntry();
    CopyOutcome copyFileEntry();
    CopyOutcome copyFolderEntry();
    // Asks before a copy replaces these files; true when there are none.
    bool mayReplace(const QStringList& paths) const;
    // Answers the failure, empty when the entry went or the user kept it.
    QString deleteEntry();
    FolderTree* otherTree() const;

    QMenu* projectMenu_;
    QTabWidget* leftPages_;
    FolderTree* tree1_;
    FolderTree* tree2_;
    QTreeWidget* codeView_;
    QTabWidget* editPages_;
    QSplitter* splitter_;
    QWidget* panelD_;
    QTabWidget* toolsPages_;
    QTableWidget* runExtGrid_;
    QPlainTextEdit* outputMemo_;
    // The sources, by their paths without extension, whose last build ended in a failure.
    std::set<QString> failedBuilds_;
    bool outputAtEnd_ = false; // the Output page follows its text's end until the user scrolls
    QLineEdit* tSearch_;
    QLineEdit* tReplace_;
    QCheckBox* caseSensitive_;
    QCheckBox* wholeWord_;
    QCheckBox* promptOnReplace_;
    QRadioButton* forward_;
    QRadioButton* backward_;
    QPushButton* bFind_;
    QPushButton* bReplace_;
    QPushButton* bReplaceAll_;
    QLineEdit* tJumpLineNo_;
    QLabel* cursorPos_;
    QTableWidget* bookmarkGrid_;
    QObject* findSender_ = nullptr; // the search button whose F3 is being dispatched
    QTableWidget* helpGrid_;
    QPlainTextEdit* terminalOut_;
    QLineEdit* terminalIn_;
    std::array<QPushButton*, 8> shortcutButtons_;
    // How much of quillpad.ini the start took, and the settings it gave, from which the close
    // tells what this window changed.
    SettingsTaken settingsTaken_ = SettingsTaken::Whole;
    SettingsFile settingsAtStart_;
    // The modifiers held when each key now down was pressed, by the dispatcher's key code.
    std::map<quint16, unsigned> heldAtPress_;
};
