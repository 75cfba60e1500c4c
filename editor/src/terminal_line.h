#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A terminal command line cut at every single space, each word without its leading blanks; two
// spaces in a row give an empty word.
QStringList terminalWords(const QString& line);

// A terminal program's output as the terminal shows it: each line feed ends a line, text after
// the last one is a line of its own, carriage returns stay where they are.
QStringList terminalLines(const QByteArray& output);
