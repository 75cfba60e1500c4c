#pragma once

#include <QString>
#include <QStringList>

// Reads a text file's lines the way the settings and highlighter files are read: a line is taken
// with its leading blanks removed, and the test for more lines comes after the take, so the file's
// last line is never interpreted.
class LineReader {
  public:
    explicit LineReader(const QByteArray& bytes);

    // Takes the next line (empty once the lines are exhausted) and makes it the current line.
    const QString& take();
    const QString& current() const { return current_; }
    // The current line's number in the file, counted from 1.
    qsizetype lineNumber() const { return next_; }
    bool hasMore() const { return next_ < lines_.size(); }

  private:
    QStringList lines_;
    qsizetype next_ = 0;
    QString current_;
};

// The text without its leading blanks: spaces and control characters.
QString trimLeadingBlanks(const QString& text);
