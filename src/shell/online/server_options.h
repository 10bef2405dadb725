// How the maker's server is reached, and how long it is waited for.
#pragma once

#include <QtGlobal>

#include <chrono>

namespace shell {

struct ServerOptions {
    quint16 port = 80;
    /// How long the update dialog waits for its answer.
    std::chrono::milliseconds timeOut = std::chrono::seconds(10);
    /// A reply ends when the server hangs up, or has had nothing to add for this long.
    std::chrono::milliseconds replyPause = std::chrono::seconds(1);
};

} // namespace shell
