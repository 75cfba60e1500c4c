#pragma once

#include "editor_window.h"

#include <QApplication>
#include <QMenu>
#include <QTableWidget>
#include <QTimer>

// The window shown and active, with keys typed into whatever has the focus, as a user types them.
struct TypedWindow : EditorWindow {
    void show() {
        start();
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    QWidget* focus() const {
        QWidget* widget = QApplication::focusWidget();
        return widget ? widget : form.get();
    }
    // Once a box has gone, the window is the active one again.
    void backToWindow() {
        QTRY_VERIFY(!QApplication::activeModalWidget());
        if (!form->isActiveWindow()) form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        backToWindow();
        QTest::keyClick(focus(), key, modifiers);
    }
    void type(const QString& text) {
        backToWindow();
        QTest::keyClicks(focus(), text);
    }
    SourceEdit* current() const { return editor(tabs()->currentIndex()); }
    // The key typed into a tree with the entry selected there, that tree the active one.
    void pressInTree(int number, const QString& name, Qt::Key key) {
        select(number, name);
        backToWindow();
        tree(number)->setFocus();
        QTRY_VERIFY(tree(number)->hasFocus());
        form->state.ACTIVETREE = number;
        press(key);
    }
    // F4 typed into the second tree with the file selected.
    void openTyped(const QString& name) {
        pressInTree(2, name, Qt::Key_F4);
        QTRY_VERIFY(tabs()->count() > 0 && editor(tabs()->currentIndex())->hasFocus());
    }
    // The text typed into a cell of the Execute table, opened with Alt+X, which needs a tab open:
    // a file of the project is opened first where none is. Enter ends the edit.
    void typeIntoExecuteCell(int row, int column, const QString& text) {
        if (tabs()->count() == 0) {
            writeAll(path("notes.txt"), "notes\n");
            openTyped(path("notes.txt"));
        }
        press(Qt::Key_X, Qt::AltModifier);
        auto* grid = find<QTableWidget>("RunExtGrid");
        QTRY_VERIFY(grid->isVisible());
        grid->setCurrentCell(row - 1, column);
        grid->setFocus();
        QTRY_VERIFY(grid->hasFocus());
        // The first key opens the cell's edit, which takes the focus and the rest.
        for (QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(grid->item(row - 1, column)->text(), text);
    }
    // "AddToFavourites" chosen with the keyboard from the tree's popup menu, opened with the menu
    // key on the selected entry: Up from the menu's top wraps to its last item.
    void addToFavourites(int number, const QString& name) {
        select(number, name);
        backToWindow();
        tree(number)->setFocus();
        QTRY_VERIFY(tree(number)->hasFocus());
        FolderTree* view = tree(number);
        view->scrollTo(view->currentIndex());
        QTRY_VERIFY(view->visualRect(view->currentIndex()).isValid());
        QTimer::singleShot(0, [] { chooseLastPopupItem(); });
        const QRect node = view->visualRect(view->currentIndex());
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, node.center(),
                                  view->viewport()->mapToGlobal(node.center()));
        QApplication::sendEvent(view->viewport(), &menuKey);
    }

  private:
    static void chooseLastPopupItem() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            QTimer::singleShot(5, [] { chooseLastPopupItem(); });
            return;
        }
        QTest::keyClick(menu, Qt::Key_Up);
        QTest::keyClick(menu, Qt::Key_Return);
    }
};
