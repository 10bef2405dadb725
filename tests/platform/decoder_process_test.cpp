// The decoder process: what it gives back, and how it ends when a request goes over its limits.

#include "platform/decoder/decoder_side.h"
#include "platform/decoder/memory_file.h"
#include "platform/decoder/suite_side.h"
#include "platform/decoder/wire.h"
#include "support/sandbox.h"

#include <QDataStream>
#include <QFile>
#include <QIODevice>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using platform::askDecoder;
using platform::DecoderEnd;
using platform::DecoderReply;

// Requests that only this test program knows; its decoder process is this program too.

/// Pictures of the sizes asked for, each filled with its own number, and the arguments back as the data.
DecoderReply paint(const platform::DecoderCall& call)
{
    const QByteArray& arguments = call.arguments;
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

DecoderReply spin(const platform::DecoderCall&)
{
    volatile quint64 turns = 0;
    for (;;)
        turns = turns + 1;
}

/// As a read of a pipe that nobody writes: it waits and uses no processor.
DecoderReply block(const platform::DecoderCall&)
{
    int ends[2];
    char byte = 0;
    if (pipe(ends) == 0)
        (void)!read(ends[0], &byte, 1);
    return {};
}

DecoderReply crash(const platform::DecoderCall&)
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

/// Gives itself the budget in milliseconds that the arguments name, if any, and then as much more as they
/// name, then works for the processor time that they name, or for ever.
DecoderReply work(const platform::DecoderCall& call)
{
    QDataStream in(call.arguments);
    qint64 budget = 0;
    qint64 working = 0;
    qint64 more = 0;
    in >> budget >> working >> more;
    if (budget > 0)
        platform::limitThisRequest(std::chrono::milliseconds(budget));
    if (more > 0)
        platform::allowThisRequest(std::chrono::milliseconds(more));
    const auto end = processorClock() + std::chrono::milliseconds(working);
    while (working < 0 || processorClock() < end) {
    }
    return {};
}

constexpr std::size_t smallMemory = std::size_t{16} << 20;

DecoderReply hoard(const platform::DecoderCall&)
{
    std::vector<QByteArray> held;
    for (;;)
        held.emplace_back(qsizetype{64} << 20, Qt::Uninitialized);
}

// A decoder that a file has taken over: it writes its own reply straight to the socket, and then goes on as
// a taken-over process might, rather than serve the next request.

enum class Forgery : qint32 {
    sealedByItself,  ///< A sound reply whose file the decoder sealed against writing itself.
    keptWritable,    ///< It keeps the file mapped for writing, to change the pixels later.
    fileOnDisk,      ///< A file that cannot be sealed, which it could cut short under the suite.
    farLonger,       ///< A memory file of 64 TiB for one small picture.
    overTheLimit,    ///< A head of 1048576 x 16384.
    badStride,       ///< A stride under a row.
    unknownFormat,   ///< A format with a colour table, which no reply carries.
    wrongSerial,     ///< A sound reply to some other request.
    doubled,         ///< A sound reply, sent twice.
    announcesData,   ///< A gigabyte of data announced, and none sent.
    closesAndLives,  ///< It closes its socket and sleeps.
    stopsAfterReply, ///< A sound reply, and it then stops itself.
};

constexpr QSize forgedSize(5, 3);

QImage forgedPicture()
{
    QImage picture(forgedSize, QImage::Format_ARGB32);
    picture.fill(qRgba(40, 80, 120, 255));
    return picture;
}

/// Waits for the suite to close its socket, and ends.
[[noreturn]] void endWithTheSocket(int socket)
{
    char byte = 0;
    while (read(socket, &byte, 1) > 0) {
    }
    std::_Exit(EXIT_SUCCESS);
}

DecoderReply forge(const platform::DecoderCall& call)
{
    using namespace platform::decoder_messages;
    qint32 asked = 0;
    QDataStream(call.arguments) >> asked;
    const auto forgery = Forgery(asked);
    if (forgery == Forgery::closesAndLives) {
        close(call.socket);
        for (;;)
            pause();
    }

    const QImage picture = forgedPicture();
    const auto length = std::size_t(picture.sizeInBytes());
    PictureHead head{picture.width(), picture.height(), qint32(picture.bytesPerLine()), picture.format(), 0};
    platform::MemoryFile file = platform::MemoryFile::make(length);
    // The decoder may write no file, so the suite hands it one that holds the pixels already.
    if (forgery == Forgery::fileOnDisk)
        file = platform::MemoryFile(fcntl(call.file, F_DUPFD_CLOEXEC, 0));
    if (forgery == Forgery::farLonger)
        file = platform::MemoryFile::make(std::size_t{1} << 46);
    (void)!pwrite(file.descriptor(), picture.constBits(), length, 0);
    if (forgery == Forgery::keptWritable)
        file.mapForWriting(length);
    if (forgery == Forgery::sealedByItself)
        fcntl(file.descriptor(), F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_SEAL);
    if (forgery == Forgery::overTheLimit)
        head = {1048576, 16384, 4 * 1048576, picture.format(), 0};
    if (forgery == Forgery::badStride)
        head.bytesPerLine = 4;
    if (forgery == Forgery::unknownFormat)
        head.format = QImage::Format_Indexed8;

    const quint64 dataLength = forgery == Forgery::announcesData ? quint64{1} << 29 : 0;
    const ReplyHead reply{forgery == Forgery::wrongSerial ? call.serial + 1 : call.serial,
                          ReplyStatus::replied,
                          1,
                          dataLength,
                          0,
                          0};
    QByteArray message = bytesOf(reply) + bytesOf(head);
    if (forgery == Forgery::doubled)
        message += message;
    const int passed = file.descriptor();
    sendAll(call.socket, message, std::span<const int>(&passed, 1));
    if (forgery == Forgery::stopsAfterReply)
        std::raise(SIGSTOP);
    endWithTheSocket(call.socket);
}

[[maybe_unused]] const bool registered = platform::registerDecoderRequest("test forge", forge, smallMemory) &&
                                         platform::registerDecoderRequest("test paint", paint, smallMemory) &&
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
            EXPECT_EQ(outcome.reply.pictures[i], paint({arguments}).pictures[i]) << i;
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
    const auto ask = [](qint64 budget, qint64 working, qint64 more = 0) {
        QByteArray arguments;
        QDataStream out(&arguments, QIODevice::WriteOnly);
        out << budget << working << more;
        return askDecoder("test work", arguments).end;
    };
    EXPECT_EQ(ask(200, -1), DecoderEnd::outOfTime);
    EXPECT_EQ(ask(400, 100), DecoderEnd::replied);
    EXPECT_EQ(ask(0, 800), DecoderEnd::replied);
    // Until a file tells its size, a request has the shortest budget; a size known gives it more.
    EXPECT_EQ(ask(0, -1), DecoderEnd::outOfTime);
    EXPECT_EQ(ask(0, platform::firstBudget.count() + 500, 1'000), DecoderEnd::replied);
    EXPECT_EQ(ask(200, -1, 300), DecoderEnd::outOfTime);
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

QByteArray forgery(Forgery forgery)
{
    QByteArray bytes;
    QDataStream(&bytes, QIODevice::WriteOnly) << qint32(forgery);
    return bytes;
}

/// Whether the decoder serves the next request as it should.
void expectServed(const char* after)
{
    const platform::DecoderOutcome next = askDecoder("test paint", sizes({{2, 2}}));
    EXPECT_EQ(next.end, DecoderEnd::replied) << "after " << after;
    EXPECT_EQ(next.reply.pictures.size(), 1) << "after " << after;
}

TEST_F(DecoderProcess, RefusesForgedRepliesWithinTheWallClock)
{
    const support::Sandbox sandbox;
    constexpr milliseconds wallClock(1500);
    platform::setDecoderLimits({seconds(10), wallClock});
    const struct {
        const char* name;
        Forgery forgery;
        DecoderEnd end;
    } cases[] = {
        {"sealed by itself", Forgery::sealedByItself, DecoderEnd::replied},
        {"kept writable", Forgery::keptWritable, DecoderEnd::refused},
        {"file on disk", Forgery::fileOnDisk, DecoderEnd::refused},
        {"far longer", Forgery::farLonger, DecoderEnd::refused},
        {"over the limit", Forgery::overTheLimit, DecoderEnd::refused},
        {"bad stride", Forgery::badStride, DecoderEnd::refused},
        {"unknown format", Forgery::unknownFormat, DecoderEnd::refused},
        {"wrong serial", Forgery::wrongSerial, DecoderEnd::refused},
        {"doubled", Forgery::doubled, DecoderEnd::replied},
        {"announces data", Forgery::announcesData, DecoderEnd::late},
        {"closes and lives", Forgery::closesAndLives, DecoderEnd::died},
    };
    const QImage pixels = forgedPicture();
    const QString onDisk = support::homePath("pixels");
    QFile written(onDisk);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes());
    written.close();
    for (const auto& [name, forged, end] : cases) {
        const int file =
            forged == Forgery::fileOnDisk ? open(onDisk.toLocal8Bit(), O_RDONLY | O_CLOEXEC) : -1;
        const auto asked = std::chrono::steady_clock::now();
        const platform::DecoderOutcome outcome = askDecoder("test forge", forgery(forged), file);
        if (file >= 0)
            close(file);
        const auto took = std::chrono::steady_clock::now() - asked;
        EXPECT_EQ(outcome.end, end) << name;
        EXPECT_LT(took, wallClock + milliseconds(500)) << name;
        if (end == DecoderEnd::replied) {
            ASSERT_EQ(outcome.reply.pictures.size(), 1) << name;
            EXPECT_EQ(outcome.reply.pictures[0], forgedPicture()) << name;
        }
        // A decoder that gave a sound reply and then stopped serving is let go; after a doubled reply, the
        // second copy is not taken for the answer to the next request.
        if (end == DecoderEnd::replied && forged != Forgery::doubled)
            platform::endDecoder();
        expectServed(name);
    }
}

TEST_F(DecoderProcess, WaitsForAStoppedDecoderNoLongerThanTheClock)
{
    constexpr milliseconds wallClock(1500);
    platform::setDecoderLimits({seconds(10), wallClock});
    // Stopped before it reads a request larger than the socket can hold.
    ASSERT_EQ(askDecoder("test forge", forgery(Forgery::stopsAfterReply)).end, DecoderEnd::replied);
    auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(askDecoder("test paint", QByteArray(qsizetype{16} << 20, '\1')).end, DecoderEnd::late);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, wallClock + milliseconds(500));
    expectServed("a stopped decoder");

    // Stopped while idle, it keeps no one from ending the suite.
    ASSERT_EQ(askDecoder("test forge", forgery(Forgery::stopsAfterReply)).end, DecoderEnd::replied);
    asked = std::chrono::steady_clock::now();
    platform::endDecoder();
    EXPECT_LT(std::chrono::steady_clock::now() - asked, seconds(1));
    expectServed("the end of a stopped decoder");
}

} // namespace
