#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Reads a text file's lines the way the settings and highlighter files are read: a line is taken
// with its leading blanks removed, and the test for more lines comes after the take, so the file's
// last line is never interpreted.
class LineReader {
  public:
    explicit LineReader(const QByteArray& bytes);

    // Takes the next line (empty once the lines are exhausted) and makes it the current line.
    const QString& take();
    const QString& current() const { return current_; }
    // The current line's bytes as the file holds them, without its leading blanks.
    const QByteArray& currentBytes() const { return currentBytes_; }
    // Whether the current line is text: UTF-8 without null bytes.
    bool currentIsText() const;
    // The current line's number in the file, counted from 1.
    qsizetype lineNumber() const { return next_; }
    bool hasMore() const { return next_ < lines_.size(); }
    // A section's lines end at a line that begins with "</", and at the file's last line, which
    // is not taken.
    bool atSectionEnd() const { return !hasMore() || current_.startsWith(QLatin1String("</")); }

  private:
    QList<QByteArray> lines_;
    qsizetype next_ = 0;
    QString current_;
    QByteArray currentBytes_;
};

// The text without its leading blanks: spaces and control characters.
QString trimLeadingBlanks(const QString& text);
