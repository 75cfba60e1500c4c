// Every message of the desktop: a modal dialog of the confirmation kind with its top-left corner
// at a fixed screen position, so each message stands where the bookkeeper expects it and tests
// find it as the active modal widget.
#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace Messages {

enum class Answer { Yes, No, Cancel };

// A notice with one OK button.
void notice(const QString& text, QPoint at);

// A notice over `window`, told once the window stands on the screen: one told while the window
// is being shown would stand over no window.
void noticeOver(QWidget* window, const QString& text, QPoint at);

// An entry refused by a window's check: the notice at position, then the field refused takes the
// focus, its text selected and its tab page in front, so that what the bookkeeper types next
// replaces it. Answers false, what the check that refuses answers.
bool refuse(QWidget* field, const QString& text, QPoint at);

// Yes, No and Cancel; closing the dialog or Escape answers Cancel.
Answer question(const QString& text, QPoint at);

// Yes and No; closing the dialog or Escape answers No.
Answer yesNo(const QString& text, QPoint at);

// A failure the platform reports, such as a file that cannot be read.
void platformError(const QString& text);

// The least width of a message box whose title the window manager shows whole.
int titleBarWidth(const QString& title);

} // namespace Messages
