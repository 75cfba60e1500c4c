#pragma once

#include <QPoint>
#include <QString>

#include <optional>

// Every message and question of the editor goes through here, so each box has its fixed place and
// its fixed buttons, and tests find it as the active modal widget.
namespace MessageService {

// Where the editor's messages stand.
inline constexpr QPoint kMessagePosition{200, 200};

enum class Buttons { Cancel, Ok, YesCancel };
enum class Answer { Yes, Ok, Cancel };

// A confirmation box with its top-left corner at position on the screen.
Answer confirm(const QString& text, Buttons buttons, QPoint position);

// A question with the buttons Yes and Cancel at the messages' place; whether Yes was pressed.
bool confirmed(const QString& question);

// A one-line input box; nothing when the user cancels.
std::optional<QString> inputQuery(const QString& caption, const QString& prompt,
                                  const QString& value);

// A failure the platform reports: a file that cannot be read or written, a text that is no number.
void reportError(const QString& text);

} // namespace MessageService
