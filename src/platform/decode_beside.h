// Decoding beside the interface thread, so that the windows stay painted while a large or slow file is read.
#pragma once

#include <QEventLoop>
#include <QThread>

#include <memory>
#include <type_traits>

namespace platform {

/// Runs `decode` on a thread of its own and returns what it gives. Meanwhile the caller's events go on being
/// handled, except the user's input, which waits until the picture is there. Every reader of the suite is
/// bounded in time, so the wait is too.
template <class Decode>
std::invoke_result_t<Decode&> decodeBeside(Decode decode)
{
    std::invoke_result_t<Decode&> result{};
    const std::unique_ptr<QThread> worker(QThread::create([&] { result = decode(); }));
    QEventLoop waiting;
    QObject::connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    worker->start();
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    return result;
}

} // namespace platform
