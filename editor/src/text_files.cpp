#include "text_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <tuple>

namespace {

const QString kLineFeed = QStringLiteral("\n");

// The length of the line end at position, 0 when none starts there. Besides line feeds and
// carriage returns these are the separators at which the editor's document itself breaks lines,
// so that the lines read are exactly the lines the editor shows.
qsizetype lineEndLength(const QString& text, qsizetype position) {
    const char16_t c = text[position].unicode();
    if (c == u'\r') return position + 1 < text.size() && text[position + 1] == u'\n' ? 2 : 1;
    return c == u'\n' || c == 0x2029 || c == 0xFDD0 || c == 0xFDD1 ? 1 : 0;
}

// The owner, group and mode the file had go to its replacement, as far as the user may give
// them; a file written in place gets back the set-user-ID bit that writing cleared.
void keepOwnerAndMode(int descriptor, const struct stat& old) {
    // Only root gives a file to another user; anyone may give it a group they belong to, and
    // otherwise it keeps the user's own.
    if (::fchown(descriptor, old.st_uid, old.st_gid) != 0)
        std::ignore = ::fchown(descriptor, uid_t(-1), old.st_gid);
    // After the owner, because a change of owner clears the set-user-ID and set-group-ID bits.
    ::fchmod(descriptor, old.st_mode & 07777);
}

QString failure(const QString& path, const QString& reason) {
    return path + QStringLiteral(": ") + reason;
}

QString systemFailure(const QString& path, int error) {
    return failure(path, QString::fromLocal8Bit(std::strerror(error)));
}

// A device, a FIFO, a socket or a folder is never replaced by a file, nor written to.
QString notARegularFile(const QString& path) {
    return failure(path, QStringLiteral("not a regular file; nothing was written to it"));
}

// Whether the folder holding the file refuses the temporary file a save writes first.
bool folderRefusesNewFiles(const QString& file) {
    const QByteArray folder = QFile::encodeName(QFileInfo(file).absolutePath());
    return ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0 &&
           errno == EACCES;
}

// Writes the bytes over the file itself, for a folder that takes no temporary file. The room for
// them is taken first: a disk too full for the new text refuses the save before an old byte is
// overwritten. Then the bytes go over the old ones from the start, and the file is cut to their
// length.
QString writeInPlace(const QString& path, const QByteArray& bytes, const struct stat& old) {
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return systemFailure(path, errno);
    const auto closeIt = qScopeGuard([descriptor] { ::close(descriptor); });
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0) return systemFailure(path, errno);
    if (!S_ISREG(opened.st_mode)) return notARegularFile(path);
    if (!bytes.isEmpty()) {
        if (const int error = ::posix_fallocate(descriptor, 0, bytes.size())) {
            // Some file systems keep what they took before they ran out: the file keeps its length,
            // and its modification time, so that the tab does not take it for written since.
            std::ignore = ::ftruncate(descriptor, opened.st_size);
            const struct timespec times[2] = {{0, UTIME_OMIT}, opened.st_mtim};
            ::futimens(descriptor, times);
            return systemFailure(path, error);
        }
    }
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::pwrite(descriptor, bytes.constData() + done,
                                         size_t(bytes.size() - done), off_t(done));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return systemFailure(path, errno);
        done += written;
    }
    if (::ftruncate(descriptor, bytes.size()) != 0 || ::fsync(descriptor) != 0)
        return systemFailure(path, errno);
    keepOwnerAndMode(descriptor, old);
    return {};
}

qint64 nanoseconds(const struct timespec& time) {
    return qint64(time.tv_sec) * 1'000'000'000 + qint64(time.tv_nsec);
}

FileStamp stampFrom(const struct stat& status) {
    return {qint64(status.st_size), nanoseconds(status.st_mtim), nanoseconds(status.st_ctim),
            quint64(status.st_dev), quint64(status.st_ino)};
}

} // namespace

std::optional<FileStamp> stampOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return stampFrom(status);
}

SourceFile::SourceFile() : lines_{QString()}, lineEnds_{kLineFeed} {}

SourceFile SourceFile::fromBytes(QByteArray bytes) {
    SourceFile file;
    if (bytes.isEmpty()) return file;
    // A byte order mark stays in the text as a character, so that it is written back.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8(bytes);
    if (text.toUtf8() != bytes) {
        file.encoding_ = Encoding::Latin1;
        text = QString::fromLatin1(bytes);
    }
    file.lines_.clear();
    file.lineEnds_.clear();
    qsizetype start = 0;
    for (qsizetype position = 0; position < text.size(); ++position) {
        const qsizetype length = lineEndLength(text, position);
        if (length == 0) continue;
        file.lines_ << text.mid(start, position - start);
        file.lineEnds_ << text.mid(position, length);
        position += length - 1;
        start = position + 1;
    }
    if (start < text.size()) {
        file.lines_ << text.mid(start);
        file.lineEnds_ << QString();
    }
    file.bytes_ = std::move(bytes);
    return file;
}

std::optional<SourceFile> SourceFile::read(const QString& path, QString& error) {
    WholeFile file = readWholeFile(path);
    error = file.error;
    if (!error.isEmpty()) return std::nullopt;
    SourceFile source = fromBytes(std::move(file.bytes));
    source.stamp_ = file.stamp;
    return source;
}

int SourceFile::firstUnwritableLine(const QStringList& lines) const {
    if (encoding_ == Encoding::Utf8) return 0;
    for (qsizetype n = 0; n < lines.size(); ++n)
        if (std::any_of(lines[n].begin(), lines[n].end(),
                        [](QChar c) { return c.unicode() > 0xFF; }))
            return int(n + 1);
    return 0;
}

SourceFile SourceFile::withLines(const QStringList& lines) const {
    if (lines == lines_) return *this;
    const qsizetype oldCount = lines_.size(), newCount = lines.size();
    const qsizetype common = std::min(oldCount, newCount);
    qsizetype head = 0, tail = 0;
    while (head < common && lines[head] == lines_[head])
        ++head;
    while (tail < common - head && lines[newCount - 1 - tail] == lines_[oldCount - 1 - tail])
        ++tail;

    const std::array<QString, 3> kinds{kLineFeed, QStringLiteral("\r\n"), QStringLiteral("\r")};
    const auto usual = std::max_element(kinds.begin(), kinds.end(), [&](auto& a, auto& b) {
        return lineEnds_.count(a) < lineEnds_.count(b);
    });

    SourceFile file;
    file.encoding_ = encoding_;
    file.lines_ = lines;
    file.lineEnds_.clear();
    QString text;
    text.reserve(bytes_.size() + 1024);
    // The unchanged lines at the end keep their line ends; every other line keeps the line end of
    // the line that stood at its place, and lines beyond those get the most frequent one.
    for (qsizetype n = 0; n < newCount; ++n) {
        QString end = n >= newCount - tail  ? lineEnds_[oldCount - newCount + n]
                      : n < oldCount - tail ? lineEnds_[n]
                                            : QString();
        if (n == newCount - 1)
            end = lineEnds_.last();
        else if (end.isEmpty()) // the old last line, now followed by others
            end = *usual;
        text += lines[n];
        text += end;
        file.lineEnds_ << end;
    }
    file.bytes_ = encode(text);
    return file;
}

QByteArray SourceFile::encode(const QString& text) const {
    return encoding_ == Encoding::Latin1 ? text.toLatin1() : text.toUtf8();
}

WholeFile readWholeFile(const QString& path) {
    WholeFile file;
    // Not blocking, so that a FIFO with no writer cannot hold the editor at the open.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        file.missing = errno == ENOENT;
        file.error = systemFailure(path, errno);
        return file;
    }
    const auto closeIt = qScopeGuard([descriptor] { ::close(descriptor); });
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        file.error = systemFailure(path, errno);
        return file;
    }
    if (S_ISDIR(status.st_mode)) {
        file.error = systemFailure(path, EISDIR);
        return file;
    }
    if (!S_ISREG(status.st_mode)) {
        file.error = failure(path, QStringLiteral("not a regular file; it was not read"));
        return file;
    }
    file.stamp = stampFrom(status);
    QByteArray bytes(qsizetype(status.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    for (;;) {
        // A file that grew since its size was taken is read to its end as well.
        if (done == bytes.size()) bytes.resize(done + 65536);
        const ssize_t read = ::read(descriptor, bytes.data() + done, size_t(bytes.size() - done));
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) {
            file.error = systemFailure(path, errno);
            return file;
        }
        if (read == 0) break;
        done += read;
    }
    bytes.truncate(done);
    file.bytes = std::move(bytes);
    return file;
}

QString writeFileAtomically(const QString& path, const QByteArray& bytes) {
    struct stat old {};
    // Through a link to the file it names, as the save itself goes.
    const bool replacing = ::stat(QFile::encodeName(path).constData(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) return notARegularFile(path);
    if (replacing && folderRefusesNewFiles(QFileInfo(path).canonicalFilePath()))
        return writeInPlace(path, bytes, old);
    // A temporary file that is not committed is removed, and the file stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return failure(path, file.errorString());
    // A disk that takes only part of a write answers fewer bytes without a reason; the write of
    // the rest gives the reason.
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) return failure(path, file.errorString());
        done += written;
    }
    if (!file.flush()) return failure(path, file.errorString());
    // After the bytes, because writing clears a file's set-user-ID bit.
    if (replacing) keepOwnerAndMode(file.handle(), old);
    if (!file.commit()) return failure(path, file.errorString());
    return {};
}
