#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// What a file's status says of its content: a file whose size or modification time is not what
// it was has been written since, and one with another inode has been replaced (as another
// editor's save replaces it, whatever times it gives the new file). A program may write a file
// in place and give it back its size and modification time; its status change time, which no
// program can set, still moves.
struct FileStamp {
    qint64 size = 0;
    qint64 modifiedNs = 0; // nanoseconds since the epoch
    qint64 changedNs = 0;  // the status change time, likewise
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the regular file at path, through links; none when no regular file is there.
std::optional<FileStamp> stampOf(const QString& path);

// A source file as the editor holds it and as it lies on disk. The editor gets its lines without
// their line ends (a final line end gives no empty last line); the file keeps the line end after
// each line and its encoding, so that saving lines the user never edited writes no other bytes.
class SourceFile {
  public:
    // A file that is not valid UTF-8 is read as Latin-1: one character per byte, so that any
    // bytes, a binary file's too, are written back as they were read.
    enum class Encoding { Utf8, Latin1 };

    // An empty file, as a new tab has: lines typed into it end in line feeds, the last one too.
    SourceFile();

    static SourceFile fromBytes(QByteArray bytes);
    // None when the file cannot be read, with error set as readWholeFile sets it.
    static std::optional<SourceFile> read(const QString& path, QString& error);

    Encoding encoding() const { return encoding_; }
    const QStringList& lines() const { return lines_; }
    const QByteArray& bytes() const { return bytes_; }
    // The file's stamp when it was read, or written with these bytes; none for a text that was
    // not read from disk.
    const std::optional<FileStamp>& stamp() const { return stamp_; }
    void setStamp(std::optional<FileStamp> stamp) { stamp_ = stamp; }
    // The editor's text: the lines joined by line feeds.
    QString text() const { return lines_.join(u'\n'); }

    // The line (counted from 1) holding the first character the encoding cannot write; 0 when
    // every character fits.
    int firstUnwritableLine(const QStringList& lines) const;

    // The file once it holds these lines, every character of which the encoding can write.
    // Unchanged lines keep their own line ends, and so do lines edited in place; added lines get
    // the file's most frequent one, and the last line keeps the file's final line end or its lack
    // of one.
    SourceFile withLines(const QStringList& lines) const;

  private:
    QByteArray encode(const QString& text) const;

    Encoding encoding_ = Encoding::Utf8;
    QStringList lines_;
    QStringList lineEnds_; // one per line; only the last may be empty: the file has no final one
    QByteArray bytes_;
    std::optional<FileStamp> stamp_;
};

// The whole content of a file, read once.
struct WholeFile {
    QByteArray bytes;
    // The file's stamp taken before it was read.
    FileStamp stamp;
    // Empty when the file was read; else the path and the system's reason. A folder, a device,
    // a FIFO or a socket is not read.
    QString error;
    // Nothing is at the path (or a link there points to nothing).
    bool missing = false;
};
WholeFile readWholeFile(const QString& path);

// Writes through a temporary file and a rename, so a failure never leaves a half-written file; in
// a folder that refuses the temporary file an existing file is written in place, once the disk has
// given room for all of it. The file keeps its permission bits, and its owner and group where the
// user may keep them. A path that names (or links to) anything but a regular file is refused.
// Answers the error text, empty on success.
QString writeFileAtomically(const QString& path, const QByteArray& bytes);
