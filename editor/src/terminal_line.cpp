/*
 * Cuts command lines into words and program output into lines by plain splitting; quotes do not
 * hold words together.
 */
#include "terminal_line.h"

namespace {

QString withoutLeadingBlanks(const QString& word) {
    qsizetype start = 0;
    while (start < word.size() && word[start] <= u' ')
        ++start;
    return word.mid(start);
}

} // namespace

QStringList terminalWords(const QString& line) {
    QStringList words = line.split(u' ');
    for (QString& word : words)
        word = withoutLeadingBlanks(word);
    return words;
}

QStringList terminalLines(const QByteArray& output) {
    QStringList lines = QString::fromLocal8Bit(output).split(u'\n');
    // split() gives at least one entry, so last() is valid even for empty output, which ends as no
    // lines.
    if (lines.last().isEmpty()) lines.removeLast();
    return lines;
}
