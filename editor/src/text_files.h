#pragma once

#include <QString>

#include <optional>

// A source file's text as the editor holds it: line breaks are line feeds and the final one is
// dropped, so that saving (which ends every line with a line feed) gives the file back unchanged.
std::optional<QString> loadSourceText(const QString& path);

QByteArray sourceFileBytes(const QString& text);

// Writes through a temporary file and a rename, so a failure never leaves a half-written file.
// Answers the error text, empty on success.
QString writeFileAtomically(const QString& path, const QByteArray& bytes);
