/*
 * Drives the windows through QTest with real key and mouse events, so that focus, field filters
 * and click handling take part in the tests. The QTest checks in these helpers return from the
 * helper alone, so after a failure the calling test carries on with its next statement.
 */
#include "bookkeeper_input.h"

#include "main_window.h"
#include "windows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

void retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    // Catches characters that a filter or a length limit dropped from the typed text.
    QCOMPARE(edit->text(), text);
}

void click(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

void press(QWidget* widget, Qt::Key key) {
    widget->setFocus();
    QTest::keyClick(widget, key);
}

void choose(QComboBox* list, const QString& entry) {
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    // Bounded by the number of entries, so an entry that is not in the list ends in a failed
    // comparison instead of an endless loop.
    for (int i = 0; i < list->count() && list->currentText() != entry; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentText(), entry);
}

void typeCompany(const QString& number) {
    retype(windows().men1->company_no, number);
}

void clickNode(const QString& text) {
    QTreeWidget* sidebar = windows().men1->sidebar;
    for (QTreeWidgetItemIterator it(sidebar); *it; ++it) {
        if ((*it)->text(0) != text) continue;
        const QRect place = sidebar->visualItemRect(*it);
        // The iterator also reaches nodes under a collapsed parent; these have no valid rectangle
        // and cannot be clicked.
        QVERIFY2(place.isValid(), qPrintable(text + " is not shown"));
        QTest::mouseClick(sidebar->viewport(), Qt::LeftButton, {}, place.center());
        return;
    }
    QFAIL(qPrintable("no node " + text));
}

std::function<void(QWidget*)> working(std::function<void(QWidget*)> work) {
    return [work](QWidget* window) {
        // A zero timer runs the work from the event loop, after the answering function has
        // returned. Naming the window as context cancels the work if the window is destroyed
        // first.
        QTimer::singleShot(0, window, [work, window] {
            work(window);
            if (window->isVisible()) window->close();
        });
    };
}
