// Typing and clicking in Tallybook's windows as the bookkeeper does: keys into the focused
// control, mouse clicks on buttons and sidebar nodes, and the work done in a modal window while
// its answering has returned.
#pragma once

#include <QString>
#include <Qt>

#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

// Selects what the edit holds, deletes it and types text.
void retype(QLineEdit* edit, const QString& text);
void click(QWidget* button);
void press(QWidget* widget, Qt::Key key);
// A read-only list: Home, then Down until the entry shows.
void choose(QComboBox* list, const QString& entry);
// The main window's company number, typed.
void typeCompany(const QString& number);
// A click on the main window's sidebar node of that text.
void clickNode(const QString& text);

// A modal window's work, run once the answering of the window has returned (so that the
// messages and windows it opens are answered in turn); the window is closed afterwards if the
// work left it open, so a failed check never leaves the test waiting on it.
std::function<void(QWidget*)> working(std::function<void(QWidget*)> work);
