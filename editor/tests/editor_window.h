#pragma once

#include "editor_tab.h"
#include "folder_tree.h"
#include "form1.h"
#include "key_codes.h"
#include "source_edit.h"
#include "test_files.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The window over a temporary project folder, both trees rooted there, with an empty config
// folder unless the test writes a settings file before it starts the window.
struct EditorWindow {
    QTemporaryDir config, project;
    std::unique_ptr<TForm1> form;

    void start() { form = std::make_unique<TForm1>(config.path(), project.path()); }

    QString path(const QString& name) const { return project.filePath(name); }
    template <typename Widget> Widget* find(const char* name) const {
        return form->findChild<Widget*>(QLatin1String(name));
    }
    QTabWidget* tabs() const { return find<QTabWidget>("Edit_PageControl"); }
    QTabWidget* toolsPages() const { return find<QTabWidget>("Tools_PageControl"); }
    SourceEdit* editor(int position) const { return form->tabAt(position)->editor(); }
    FolderTree* tree(int number) const {
        return find<FolderTree>(number == 1 ? "ShellTreeView1" : "ShellTreeView2");
    }

    // Hands the key to the dispatcher and answers what it left of the key.
    quint16 key(quint16 code, unsigned shift = Keys::None) {
        form->FormKeyUp(code, shift);
        return code;
    }
    void select(int treeNumber, const QString& name) {
        QVERIFY(tree(treeNumber)->selectPath(name.startsWith(u'/') ? name : path(name)));
    }
    // Opens a project file in a new tab through the second tree.
    void open(const QString& name) {
        select(2, name);
        form->state.ACTIVETREE = 2;
        key(Keys::F4);
    }
};

// The text of numbered lines "line 1" up to "line count".
inline QByteArray numberedLines(int count) {
    QByteArray text;
    for (int n = 1; n <= count; ++n)
        text += "line " + QByteArray::number(n) + "\n";
    return text;
}

// Which goes up first once a key with modifiers has been pressed: people let go of Ctrl, Alt or
// Shift before the letter as often as after it.
enum class Release { ModifiersFirst, ModifiersLast };

// Types key with modifiers held into widget, the modifiers pressed first and released in the
// order given, each event carrying the modifiers held at that moment.
inline void typeHeld(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, Release order) {
    QTest::keyPress(widget, key, modifiers);
    if (order == Release::ModifiersLast) return QTest::keyRelease(widget, key, modifiers);
    const std::pair<Qt::KeyboardModifier, Qt::Key> held[] = {{Qt::AltModifier, Qt::Key_Alt},
                                                             {Qt::ControlModifier, Qt::Key_Control},
                                                             {Qt::ShiftModifier, Qt::Key_Shift}};
    for (auto [modifier, modifierKey] : held) {
        if (!(modifiers & modifier)) continue;
        QTest::simulateEvent(widget, false, modifierKey, modifiers, QString(), false);
        modifiers &= ~modifier;
    }
    QTest::keyRelease(widget, key, modifiers);
}

// Whether the last line of the text is inside the visible part of the text area, once the window
// has laid itself out.
inline bool lastLineShown(QPlainTextEdit* text) {
    QTest::qWait(50);
    QTextCursor end(text->document());
    end.movePosition(QTextCursor::End);
    return text->viewport()->rect().contains(text->cursorRect(end));
}
