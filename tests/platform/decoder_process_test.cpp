// The decoder process: what it gives back, and how it ends when a request goes over its limits.

#include "platform/decoder_process.h"

#include <QDataStream>
#include <QIODevice>

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using platform::askDecoder;
using platform::DecoderEnd;
using platform::DecoderReply;

// Requests that only this test program knows; its decoder process is this program too.

/// Pictures of the sizes asked for, each filled with its own number, and the arguments back as the data.
DecoderReply paint(const QByteArray& arguments)
{
    QDataStream in(arguments);
    QList<QSize> sizes;
    in >> sizes;
    DecoderReply reply{arguments, {}};
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        QImage picture(sizes[i], QImage::Format_ARGB32);
        picture.fill(QColor::fromRgba(qRgba(int(i), 2 * int(i), 255, 128)));
        reply.pictures << picture;
    }
    return reply;
}

DecoderReply spin(const QByteArray&)
{
    volatile quint64 turns = 0;
    for (;;)
        turns = turns + 1;
}

/// As a read of a pipe that nobody writes: it waits and uses no processor.
DecoderReply block(const QByteArray&)
{
    int ends[2];
    char byte = 0;
    if (pipe(ends) == 0)
        (void)!read(ends[0], &byte, 1);
    return {};
}

DecoderReply crash(const QByteArray&)
{
    std::raise(SIGSEGV);
    return {};
}

std::chrono::nanoseconds processorClock()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// Gives itself the budget in milliseconds that the arguments name, if any, then works for the processor
/// time that they name, or for ever.
DecoderReply work(const QByteArray& arguments)
{
    QDataStream in(arguments);
    qint64 budget = 0;
    qint64 working = 0;
    in >> budget >> working;
    if (budget > 0)
        platform::limitThisRequest(std::chrono::milliseconds(budget));
    const auto end = processorClock() + std::chrono::milliseconds(working);
    while (working < 0 || processorClock() < end) {
    }
    return {};
}

constexpr std::size_t smallMemory = std::size_t{16} << 20;

DecoderReply hoard(const QByteArray&)
{
    std::vector<QByteArray> held;
    for (;;)
        held.emplace_back(qsizetype{64} << 20, Qt::Uninitialized);
}

[[maybe_unused]] const bool registered = platform::registerDecoderRequest("test paint", paint, smallMemory) &&
                                         platform::registerDecoderRequest("test spin", spin, smallMemory) &&
                                         platform::registerDecoderRequest("test block", block, smallMemory) &&
                                         platform::registerDecoderRequest("test crash", crash, smallMemory) &&
                                         platform::registerDecoderRequest("test hoard", hoard, smallMemory) &&
                                         platform::registerDecoderRequest("test work", work, smallMemory);

QByteArray sizes(const QList<QSize>& list)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << list;
    return bytes;
}

using std::chrono::milliseconds;
using std::chrono::seconds;

/// The usual limits after each test.
class DecoderProcess : public testing::Test {
protected:
    ~DecoderProcess() override { platform::setDecoderLimits(platform::defaultDecoderLimits); }
};

TEST_F(DecoderProcess, GivesBackItsDataAndPicturesWhole)
{
    // None, one, several, and one too large for a memory file made ready for the last.
    const QList<QList<QSize>> replies = {
        {}, {{3, 2}}, {{1, 1}, {640, 480}, {17, 5}}, {{640, 480}}, {{4000, 3000}}};
    for (const QList<QSize>& asked : replies) {
        const QByteArray arguments = sizes(asked);
        const platform::DecoderOutcome outcome = askDecoder("test paint", arguments);
        ASSERT_EQ(outcome.end, DecoderEnd::replied);
        EXPECT_EQ(outcome.reply.data, arguments);
        ASSERT_EQ(outcome.reply.pictures.size(), asked.size());
        for (qsizetype i = 0; i < asked.size(); ++i)
            EXPECT_EQ(outcome.reply.pictures[i], paint(arguments).pictures[i]) << i;
    }
}

TEST_F(DecoderProcess, EndsARequestOverItsLimitsAndStartsAgainForTheNext)
{
    // Each limit is the only one that a request can meet within the other.
    const platform::DecoderLimits processor{seconds(1), seconds(60)};
    const platform::DecoderLimits wallClock{seconds(60), milliseconds(500)};
    const struct {
        const char* kind;
        platform::DecoderLimits limits;
        DecoderEnd end;
    } cases[] = {
        {"test spin", processor, DecoderEnd::outOfTime},    {"test block", wallClock, DecoderEnd::late},
        {"test hoard", processor, DecoderEnd::outOfMemory}, {"test crash", processor, DecoderEnd::died},
        {"test unknown", processor, DecoderEnd::died},
    };
    for (const auto& [kind, limits, end] : cases) {
        platform::setDecoderLimits(limits);
        EXPECT_EQ(askDecoder(kind, {}).end, end) << kind;
        const platform::DecoderOutcome next = askDecoder("test paint", sizes({{2, 2}}));
        EXPECT_EQ(next.end, DecoderEnd::replied) << "after " << kind;
        EXPECT_EQ(next.reply.pictures.size(), 1) << "after " << kind;
    }
}

TEST_F(DecoderProcess, HoldsARequestToTheBudgetThatItGivesItselfAndNoOther)
{
    // Without the budget, the wall clock would end the first request, as late.
    platform::setDecoderLimits({seconds(60), seconds(20)});
    const auto ask = [](qint64 budget, qint64 working) {
        QByteArray arguments;
        QDataStream out(&arguments, QIODevice::WriteOnly);
        out << budget << working;
        return askDecoder("test work", arguments).end;
    };
    EXPECT_EQ(ask(200, -1), DecoderEnd::outOfTime);
    EXPECT_EQ(ask(400, 100), DecoderEnd::replied);
    EXPECT_EQ(ask(0, 800), DecoderEnd::replied);
}

TEST_F(DecoderProcess, ServesThreadsOneAtATime)
{
    std::vector<std::thread> threads;
    std::vector<int> pictures(6);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        threads.emplace_back([&pictures, i] {
            pictures[i] = int(
                askDecoder("test paint", sizes(QList<QSize>(qsizetype(i), {8, 8}))).reply.pictures.size());
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (std::size_t i = 0; i < pictures.size(); ++i)
        EXPECT_EQ(pictures[i], int(i));
}

} // namespace
