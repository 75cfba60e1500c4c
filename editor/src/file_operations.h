#pragma once

#include <QString>
#include <QStringList>

// The file browser's work on disk. Paths may end in "/"; links are never followed, so a copy
// recreates a link and a delete removes the link, never what it points to.
namespace FileOperations {

// A name typed for something new: one path component, neither "." nor "..".
bool isOnePathComponent(const QString& name);

// Whether path is folder itself or lies inside it, links resolved; path need not exist yet.
bool isSameOrInside(const QString& path, const QString& folder);

// "/", the home folder and the root of a tree are never deleted.
bool isProtectedFolder(const QString& folder, const QString& treeRoot);

bool isSameFile(const QString& first, const QString& second);

// Reads the whole source, then replaces the destination with it, as a save does (a destination
// that is no regular file is refused); answers the error, empty on success.
QString copyWholeFile(const QString& source, const QString& destination);

// Copies the folder's entries, hidden ones included, into destination (created when missing);
// devices, FIFOs and sockets are neither copied nor replaced. Answers whether every entry was
// copied.
bool copyFolder(const QString& source, const QString& destination);

// The files and links at destination that copying the folder there would replace, sorted.
QStringList filesReplacedBy(const QString& source, const QString& destination);

// The three answer the error as "path: reason", empty on success.
QString makeFolder(const QString& path);
// Removes everything inside the folder and then the folder, going on past what cannot be removed;
// the error names the first entry that stayed.
QString deleteFolder(const QString& folder);
QString deleteFile(const QString& path);

bool ISDIRECTORYEMPTY(const QString& folder);

} // namespace FileOperations
