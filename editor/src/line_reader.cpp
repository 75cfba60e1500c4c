#include "line_reader.h"

LineReader::LineReader(const QByteArray& bytes) {
    if (bytes.isEmpty()) return;
    QString text = QString::fromUtf8(bytes);
    if (text.endsWith(u'\n')) text.chop(1);
    lines_ = text.split(u'\n');
    for (QString& line : lines_)
        if (line.endsWith(u'\r')) line.chop(1);
}

const QString& LineReader::take() {
    current_ = hasMore() ? trimLeadingBlanks(lines_[next_++]) : QString();
    return current_;
}

QString trimLeadingBlanks(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && text[start].unicode() <= u' ')
        ++start;
    return text.mid(start);
}
