/*
 * Splits a whole file's bytes into lines once, then hands them out one at a time, the current line
 * kept as trimmed bytes and as the text decoded from those same bytes.
 */
#include "line_reader.h"

#include <QStringDecoder>

LineReader::LineReader(const QByteArray& bytes) {
    if (bytes.isEmpty()) return;
    lines_ = (bytes.endsWith('\n') ? bytes.chopped(1) : bytes).split('\n');
    for (QByteArray& line : lines_)
        if (line.endsWith('\r')) line.chop(1);
}

const QString& LineReader::take() {
    // Past the end next_ stays put, so lineNumber() keeps answering the last line's number.
    currentBytes_ = hasMore() ? lines_[next_++] : QByteArray();
    qsizetype start = 0;
    while (start < currentBytes_.size() && quint8(currentBytes_[start]) <= ' ')
        ++start;
    currentBytes_.remove(0, start);
    current_ = QString::fromUtf8(currentBytes_);
    return current_;
}

bool LineReader::currentIsText() const {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    [[maybe_unused]] const QString decoded = utf8(currentBytes_); // decodes as it converts
    return !utf8.hasError() && !currentBytes_.contains('\0');
}

QString trimLeadingBlanks(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && text[start].unicode() <= u' ')
        ++start;
    return text.mid(start);
}
