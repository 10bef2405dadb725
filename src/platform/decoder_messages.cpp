#include "platform/decoder_messages.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::decoder_messages {

bool sendAll(int socket, const char* bytes, std::size_t length, int passed)
{
    while (length > 0) {
        iovec part{const_cast<char*>(bytes), length};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
        if (passed >= 0) {
            message.msg_control = control;
            message.msg_controllen = sizeof control;
            cmsghdr* rights = CMSG_FIRSTHDR(&message);
            rights->cmsg_level = SOL_SOCKET;
            rights->cmsg_type = SCM_RIGHTS;
            rights->cmsg_len = CMSG_LEN(sizeof(int));
            std::memcpy(CMSG_DATA(rights), &passed, sizeof(int));
        }
        const ssize_t sent = sendmsg(socket, &message, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        passed = -1;
        bytes += sent;
        length -= std::size_t(sent);
    }
    return true;
}

bool sendAll(int socket, const QByteArray& bytes, int passed)
{
    return sendAll(socket, bytes.constData(), std::size_t(bytes.size()), passed);
}

Received receiveAll(int socket, char* bytes, std::size_t length, int* passed,
                    std::optional<std::chrono::steady_clock::time_point> deadline)
{
    while (length > 0) {
        if (deadline) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return Received::late;
            pollfd waiting{socket, POLLIN, 0};
            const int ready = poll(&waiting, 1, int(std::min<qint64>(left.count(), 60'000)));
            if (ready < 0 && errno != EINTR)
                return Received::ended;
            if (ready <= 0)
                continue;
        }
        iovec part{bytes, length};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t read = recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return Received::ended;
        for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
            if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS)
                continue;
            int descriptor = -1;
            std::memcpy(&descriptor, CMSG_DATA(c), sizeof(int));
            if (passed != nullptr && *passed < 0)
                *passed = descriptor;
            else
                close(descriptor);
        }
        bytes += read;
        length -= std::size_t(read);
    }
    return Received::all;
}

} // namespace platform::decoder_messages
