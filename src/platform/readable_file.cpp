#include "platform/readable_file.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

ReadableFile::ReadableFile(const QString& path)
{
    const int opened =
        open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (opened < 0) {
        status_ = errno == ENOENT || errno == ENOTDIR ? Status::missing : Status::unreadable;
        return;
    }
    struct stat status {};
    if (fstat(opened, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(opened);
        return;
    }
    descriptor_ = opened;
    status_ = Status::opened;
}

ReadableFile::~ReadableFile()
{
    if (descriptor_ >= 0)
        close(descriptor_);
}

QByteArray ReadableFile::readStart(qint64 length) const
{
    return readStartOf(descriptor_, length);
}

QByteArray readStartOf(int descriptor, qint64 length)
{
    struct stat status {};
    if (descriptor < 0 || fstat(descriptor, &status) != 0)
        return {};
    QByteArray bytes(qsizetype(std::clamp<qint64>(status.st_size, 0, length)), Qt::Uninitialized);
    qsizetype read = 0;
    while (read < bytes.size()) {
        const ssize_t part =
            pread(descriptor, bytes.data() + read, std::size_t(bytes.size() - read), off_t(read));
        if (part < 0 && errno == EINTR)
            continue;
        if (part <= 0)
            break;
        read += part;
    }
    bytes.truncate(read);
    return bytes;
}

} // namespace platform
