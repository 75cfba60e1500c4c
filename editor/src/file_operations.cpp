#include "file_operations.h"

#include "text_files.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace FileOperations {

namespace {

// Without its final "/": a trailing slash would make the system resolve a link to a folder.
fs::path diskPath(const QString& path) {
    return fs::path(QDir::cleanPath(path).toStdString());
}

// The absolute path with every link resolved as far as the path exists.
QString resolved(const QString& path) {
    std::error_code error;
    const fs::path full = fs::weakly_canonical(fs::absolute(diskPath(path)), error);
    return error ? QDir::cleanPath(QDir(path).absolutePath()) : QString::fromStdString(full);
}

// A file or a link, the only entries a copy makes and the only ones it replaces: a device, a FIFO
// or a socket is neither copied nor copied onto.
bool isFileOrLink(const fs::file_status& status) {
    return fs::is_regular_file(status) || fs::is_symlink(status);
}

// Makes room for a file or link: a file or link already there goes first; anything else stays and
// the copy of this entry fails.
void clearTarget(const fs::path& target, std::error_code& error) {
    const fs::file_status status = fs::symlink_status(target, error);
    error.clear();
    if (!fs::exists(status)) return;
    if (isFileOrLink(status))
        fs::remove(target, error);
    else
        error = std::make_error_code(std::errc::file_exists);
}

QString failure(const fs::path& path, const std::error_code& error) {
    return QString::fromStdString(path.string()) + QStringLiteral(": ") +
           QString::fromLocal8Bit(error.message());
}

// The folder's entries, read before any of them is removed.
std::vector<fs::path> entriesOf(const fs::path& folder, std::error_code& error) {
    std::vector<fs::path> entries;
    fs::directory_iterator next(folder, error);
    for (; !error && next != fs::directory_iterator(); next.increment(error))
        entries.push_back(next->path());
    return entries;
}

void removeTree(const fs::path& path, QString& firstFailure) {
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(path, error))) {
        for (const fs::path& entry : entriesOf(path, error))
            removeTree(entry, firstFailure);
        if (error && firstFailure.isEmpty()) firstFailure = failure(path, error);
    }
    if (!fs::remove(path, error) && error && firstFailure.isEmpty())
        firstFailure = failure(path, error);
}

void listReplaced(const fs::path& from, const fs::path& to, QStringList& replaced) {
    std::error_code error;
    for (const fs::path& entry : entriesOf(from, error)) {
        const fs::path target = to / entry.filename();
        const fs::file_status status = fs::symlink_status(entry, error);
        const fs::file_status there = fs::symlink_status(target, error);
        // The copy goes into a folder only where it is a folder and no link.
        if (fs::is_directory(status) && fs::is_directory(there))
            listReplaced(entry, target, replaced);
        else if (isFileOrLink(status) && isFileOrLink(there))
            replaced << QString::fromStdString(target.string());
    }
}

bool copyEntry(const fs::directory_entry& entry, const fs::path& target);

bool copyTree(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_directory(to, error);
    if (error || !fs::is_directory(fs::symlink_status(to, error))) return false;
    bool complete = true;
    fs::directory_iterator entries(from, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error))
        complete = copyEntry(*entries, to / entries->path().filename()) && complete;
    return complete && !error;
}

bool copyEntry(const fs::directory_entry& entry, const fs::path& target) {
    std::error_code error;
    const fs::file_status status = entry.symlink_status(error);
    if (error) return false;
    if (fs::is_directory(status)) return copyTree(entry.path(), target);
    if (!isFileOrLink(status)) return false;
    clearTarget(target, error);
    if (error) return false;
    if (fs::is_symlink(status))
        fs::copy_symlink(entry.path(), target, error);
    else
        fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing, error);
    return !error;
}

} // namespace

bool isOnePathComponent(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

bool isSameOrInside(const QString& path, const QString& folder) {
    const QString inner = resolved(path);
    const QString outer = resolved(folder);
    return inner == outer || inner.startsWith(outer.endsWith(u'/') ? outer : outer + u'/');
}

bool isProtectedFolder(const QString& folder, const QString& treeRoot) {
    const QString target = resolved(folder);
    return target == resolved(QDir::rootPath()) || target == resolved(QDir::homePath()) ||
           target == resolved(treeRoot);
}

bool isSameFile(const QString& first, const QString& second) {
    return resolved(first) == resolved(second);
}

QString copyWholeFile(const QString& source, const QString& destination) {
    const WholeFile file = readWholeFile(source);
    if (!file.error.isEmpty()) return file.error;
    return writeFileAtomically(destination, file.bytes);
}

bool copyFolder(const QString& source, const QString& destination) {
    return copyTree(diskPath(source), diskPath(destination));
}

QStringList filesReplacedBy(const QString& source, const QString& destination) {
    QStringList replaced;
    listReplaced(diskPath(source), diskPath(destination), replaced);
    replaced.sort();
    return replaced;
}

QString makeFolder(const QString& path) {
    std::error_code error;
    // A folder or anything else already there is no new folder.
    if (!fs::create_directory(diskPath(path), error) && !error)
        error = std::make_error_code(std::errc::file_exists);
    return error ? failure(diskPath(path), error) : QString();
}

QString deleteFolder(const QString& folder) {
    QString firstFailure;
    removeTree(diskPath(folder), firstFailure);
    return firstFailure;
}

QString deleteFile(const QString& path) {
    std::error_code error;
    fs::remove(diskPath(path), error);
    return error ? failure(diskPath(path), error) : QString();
}

bool ISDIRECTORYEMPTY(const QString& folder) {
    return QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                QDir::System);
}

} // namespace FileOperations
