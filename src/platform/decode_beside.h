// Decoding beside the interface thread, so that the windows stay painted while a large or slow file is read.
#pragma once

#include "platform/input_hold.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <memory>
#include <type_traits>

namespace platform {

namespace detail {

/// Runs on the decoding thread just before each decode, and does nothing.
void decodeStarting();

/// Keeps the objects that are to be deleted during a wait until it is over, since the code that waits may
/// belong to them: the window that asked for the picture, or the list whose signal it answers.
class DeletionsAfterWait : public QObject {
public:
    DeletionsAfterWait();
    ~DeletionsAfterWait() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QList<QPointer<QObject>> kept_;
};

} // namespace detail

/// Runs `decode` on a thread of its own and returns what it gives. Meanwhile the caller's events go on being
/// handled, except the user's input, which an InputHold keeps, and the deletion of objects, which waits
/// until the caller has returned to its own event loop. Every reader of the suite is bounded in
/// time, so the wait is too.
template <class Decode>
std::invoke_result_t<Decode&> decodeBeside(Decode decode)
{
    std::invoke_result_t<Decode&> result{};
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        detail::decodeStarting();
        result = decode();
    }));
    const detail::DeletionsAfterWait keep;
    const InputHold held;
    QEventLoop waiting;
    QObject::connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    worker->start();
    waiting.exec();
    worker->wait();
    return result;
}

/// Runs `decode` on a thread of the pool, holding nothing back meanwhile, and hands what it gives to `done`
/// on the interface thread, unless `receiver` has been deleted by then. The program waits at its end for
/// the decodes still running, each of them bounded in time.
template <class Decode, class Done>
void decodeApart(QObject* receiver, Decode decode, Done done)
{
    QThreadPool::globalInstance()->start([receiver = QPointer(receiver), decode, done] {
        detail::decodeStarting();
        auto result = decode();
        if (QCoreApplication* application = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                application,
                [receiver, done, result = std::move(result)] {
                    if (receiver)
                        done(result);
                },
                Qt::QueuedConnection);
        }
    });
}

} // namespace platform
