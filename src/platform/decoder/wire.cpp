#include "platform/decoder/wire.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::decoder_messages {
namespace {

constexpr int mostPassed = 2;

/// Waits until `socket` is ready for `events`: all if it is, late if the deadline passed first.
Received ready(int socket, short events, Deadline deadline)
{
    for (;;) {
        int wait = -1;
        if (deadline) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return Received::late;
            wait = int(std::min<qint64>(left.count(), 60'000));
        }
        pollfd waiting{socket, events, 0};
        const int count = poll(&waiting, 1, wait);
        if (count < 0 && errno != EINTR)
            return Received::ended;
        if (count > 0)
            return Received::all;
    }
}

} // namespace

Received sendAll(int socket, const char* bytes, std::size_t length, std::span<const int> passed,
                 Deadline deadline)
{
    while (length > 0) {
        if (const Received waited = ready(socket, POLLOUT, deadline); waited != Received::all)
            return waited;
        iovec part{const_cast<char*>(bytes), length};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        alignas(cmsghdr) char control[CMSG_SPACE(mostPassed * sizeof(int))] = {};
        if (!passed.empty()) {
            const std::size_t count = std::min<std::size_t>(passed.size(), mostPassed);
            message.msg_control = control;
            message.msg_controllen = CMSG_SPACE(count * sizeof(int));
            cmsghdr* rights = CMSG_FIRSTHDR(&message);
            rights->cmsg_level = SOL_SOCKET;
            rights->cmsg_type = SCM_RIGHTS;
            rights->cmsg_len = CMSG_LEN(count * sizeof(int));
            std::memcpy(CMSG_DATA(rights), passed.data(), count * sizeof(int));
        }
        // Never blocking, so that a reader that stopped reading holds no one past the deadline.
        const ssize_t sent = sendmsg(socket, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        if (sent <= 0)
            return Received::ended;
        passed = {};
        bytes += sent;
        length -= std::size_t(sent);
    }
    return Received::all;
}

Received sendAll(int socket, const QByteArray& bytes, std::span<const int> passed, Deadline deadline)
{
    return sendAll(socket, bytes.constData(), std::size_t(bytes.size()), passed, deadline);
}

PassedDescriptors::~PassedDescriptors()
{
    while (count > 0)
        close(take());
}

int PassedDescriptors::take()
{
    if (count == 0)
        return -1;
    const int first = descriptors[0];
    descriptors[0] = descriptors[1];
    descriptors[1] = -1;
    --count;
    return first;
}

Received receiveAll(int socket, char* bytes, std::size_t length, PassedDescriptors* passed, Deadline deadline)
{
    while (length > 0) {
        if (deadline) {
            if (const Received waited = ready(socket, POLLIN, deadline); waited != Received::all)
                return waited;
        }
        iovec part{bytes, length};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        alignas(cmsghdr) char control[CMSG_SPACE(mostPassed * sizeof(int))] = {};
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t read = recvmsg(socket, &message, MSG_CMSG_CLOEXEC | (deadline ? MSG_DONTWAIT : 0));
        if (read < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
            if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS)
                continue;
            const std::size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
            for (std::size_t i = 0; i < count; ++i) {
                int descriptor = -1;
                std::memcpy(&descriptor, CMSG_DATA(c) + i * sizeof(int), sizeof(int));
                if (passed != nullptr && passed->count < mostPassed)
                    passed->descriptors[passed->count++] = descriptor;
                else
                    close(descriptor);
            }
        }
        if (read <= 0)
            return Received::ended;
        bytes += read;
        length -= std::size_t(read);
    }
    return Received::all;
}

Received receiveGrowing(int socket, QByteArray& bytes, std::size_t length, PassedDescriptors* passed,
                        Deadline deadline)
{
    constexpr std::size_t firstPiece = std::size_t{1} << 20;
    bytes.clear();
    while (std::size_t(bytes.size()) < length) {
        const std::size_t had = std::size_t(bytes.size());
        const std::size_t piece = std::min(length - had, std::max(firstPiece, had));
        bytes.resize(qsizetype(had + piece));
        if (const Received part = receiveAll(socket, bytes.data() + had, piece, passed, deadline);
            part != Received::all)
            return part;
    }
    return Received::all;
}

} // namespace platform::decoder_messages
