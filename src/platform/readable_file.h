// A file that the user or a desktop entry names, opened to be read, by this process or the decoder's.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

/// Opened for reading only, without waiting (a pipe would wait for a writer), without becoming the
/// controlling terminal, and closed on exec; then found to be a regular file, since a device need never end.
/// What is read is the file that was checked, whatever the path names meanwhile.
class ReadableFile {
public:
    enum class Status { opened, missing, unreadable };

    explicit ReadableFile(const QString& path);
    ~ReadableFile();

    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    Status status() const { return status_; }
    /// The descriptor, -1 unless it was opened.
    int descriptor() const { return descriptor_; }

    /// Up to its first `length` bytes.
    QByteArray readStart(qint64 length) const;

private:
    int descriptor_ = -1;
    Status status_ = Status::unreadable;
};

/// Up to the first `length` bytes of the regular file open at `descriptor`, from its start.
QByteArray readStartOf(int descriptor, qint64 length);

} // namespace platform
