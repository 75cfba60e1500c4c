#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>

class SourceEdit;

constexpr int kMaxTabs = 16;

// The slot of one editor tab: its file and the code-tree patterns its highlighter file gave.
struct TFiles {
    QString FileName;
    QStringList CodeTree; // at most 16 patterns, in capitals
    qint64 CodeTreeIdx() const { return CodeTree.size() - 1; }
};

// The editor's shared state, read and written by the window, the tabs, the code tree and the keys.
struct EditorState {
    std::array<TFiles, kMaxTabs> FILES;
    qint64 FILESIDX = -1;   // highest slot in use
    qint64 CURRENTTAB = -1; // slot whose code tree is shown
    qint64 DELETEDIDX = -1; // tab being closed by its close button
    qint64 ACTIVETREE = 0;  // 1 or 2: that folder tree is active; 3: new-file mode
    qint64 CMDSIDX = -1;
    QStringList CMDS;
    QString PWD;
    QString STARTUPDIR; // holds quillpad.ini and the highlighter files, ends in "/"
    QPointer<SourceEdit> FOCUSEDSYNEDIT, SYNEDIT0, SYNEDIT1;
    qint64 TABWIDTH = 0;
    bool TOOLSYES = false;
    bool FIREDONCE = false;
    bool WHITESPACE = false;
    int BOOKMARKROW = 0; // grid row of the last bookmark added
    QString FULLPATHSRC, FULLPATHDST;
    bool DIR1EMPTY = false, DIR2EMPTY = false;
};
