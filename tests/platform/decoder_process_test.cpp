// The decoder process: what it gives back, and how it ends when a request goes over its limits.

#include "platform/decoder/decoder_errors.h"
#include "platform/decoder/decoder_side.h"
#include "platform/decoder/memory_file.h"
#include "platform/decoder/suite_side.h"
#include "platform/decoder/wire.h"
#include "support/sandbox.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QIODevice>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <new>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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

/// As a wait on nothing: it waits for ever and uses no processor.
DecoderReply block(const platform::DecoderCall&)
{
    for (;;)
        poll(nullptr, 0, -1);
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
    sound,           ///< A sound reply, its pixels in the file that it asked for.
    keptWritable,    ///< It keeps the file mapped for writing, to change the pixels later.
    fileOfItsOwn,    ///< Its pixels in a file of its own: the request's file, which it could cut short.
    asksTwice,       ///< It asks for a second file, and puts its pixels there.
    asksTooMuch,     ///< It asks for a file larger than the largest reply, and waits.
    passesAskedBack, ///< A sound reply that passes back the file that it asked for.
    overTheLimit,    ///< A head of 1048576 x 16384.
    badStride,       ///< A stride under a row.
    unknownFormat,   ///< A format with a colour table, which no reply carries.
    wrongSerial,     ///< A sound reply to some other request.
    doubled,         ///< A sound reply, sent twice.
    announcesData,   ///< A gigabyte of data announced, and none sent.
    unbelievable,    ///< A head that announces more pictures than any reply holds.
    offsetWraps,     ///< A picture whose end, from its offset, wraps past zero.
    gapBefore,       ///< A picture that lies past a gap at the start of its file.
    farInFile,       ///< A picture at 1 GB in a file of just that length.
    closesAndLives,  ///< It closes its socket and waits.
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

// A decoder whose start lies about which process decodes, before it has read anything: as a program that
// someone else put in the suite's place might. It is asked for by a file in the home folder that the process
// inherits, and runs before anything else of the process.

constexpr char forgedStartFile[] = "forged start";

enum class StartForgery : qint32 {
    wrongMagic,       ///< Not the first message at all.
    theSuite,         ///< The suite itself, with a pidfd of it, so that its end would end the suite.
    handleOfTheSuite, ///< Itself, with a pidfd of the suite.
    notAHandle,       ///< Itself, with a descriptor that is no pidfd.
    twoHandles,       ///< Itself, with two pidfds of itself.
    nothing,          ///< It sends nothing and waits.
};

[[maybe_unused]] const bool forgedStart = [] {
    using namespace platform::decoder_messages;
    const char* socket = std::getenv(socketVariable);
    const char* home = std::getenv("HOME");
    qint32 asked = -1;
    if (socket == nullptr || home == nullptr ||
        !(std::ifstream(std::string(home) + '/' + forgedStartFile) >> asked))
        return false;
    const int suiteEnd = std::atoi(socket);
    const pid_t suite = getppid();
    const auto handleOf = [](pid_t process) { return int(syscall(SYS_pidfd_open, process, 0)); };
    StartHead head{startMagic, getpid()};
    std::vector<int> passed{handleOf(getpid())};
    switch (StartForgery(asked)) {
    case StartForgery::wrongMagic:
        head.magic = 0x4c514430;
        break;
    case StartForgery::theSuite:
        head.process = suite;
        passed = {handleOf(suite)};
        break;
    case StartForgery::handleOfTheSuite:
        passed = {handleOf(suite)};
        break;
    case StartForgery::notAHandle:
        passed = {open("/dev/null", O_RDONLY | O_CLOEXEC)};
        break;
    case StartForgery::twoHandles:
        passed.push_back(handleOf(getpid()));
        break;
    case StartForgery::nothing:
        endWithTheSocket(suiteEnd);
    }
    sendAll(suiteEnd, bytesOf(head), passed);
    endWithTheSocket(suiteEnd);
}();

/// The memory file of `length` bytes that the suite makes when it is asked for one; -1 if it made none.
int askedFile(const platform::DecoderCall& call, quint64 length)
{
    using namespace platform::decoder_messages;
    const FileAsk ask{call.serial, ReplyStatus::asksForFile, 0, length, 0};
    FileAsk given{};
    PassedDescriptors passed;
    if (sendAll(call.socket, bytesOf(ask)) != Received::all ||
        receiveAll(call.socket, reinterpret_cast<char*>(&given), sizeof given, &passed) != Received::all)
        return -1;
    return passed.take();
}

/// Writes `picture` into `file` at `offset` through a mapping of just that part, which it keeps mapped for
/// writing if `kept`.
void writeInto(int file, const QImage& picture, quint64 offset, bool kept = false)
{
    const quint64 start = offset & ~quint64(4095);
    const std::size_t length = std::size_t(offset - start) + std::size_t(picture.sizeInBytes());
    void* mapped = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, file, off_t(start));
    if (mapped == MAP_FAILED)
        return;
    std::memcpy(static_cast<char*>(mapped) + (offset - start), picture.constBits(),
                std::size_t(picture.sizeInBytes()));
    if (!kept)
        munmap(mapped, length);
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
            poll(nullptr, 0, -1);
    }

    const QImage picture = forgedPicture();
    const auto length = quint64(picture.sizeInBytes());
    PictureHead head{picture.width(), picture.height(), qint32(picture.bytesPerLine()), picture.format(), 0};
    if (forgery == Forgery::gapBefore)
        head.offset = pictureAlignment;
    if (forgery == Forgery::farInFile)
        head.offset = 1'000'000'000;
    if (forgery == Forgery::offsetWraps)
        head.offset = ~quint64(15);
    const bool placed = forgery == Forgery::gapBefore || forgery == Forgery::farInFile;
    quint64 fileLength = alignedEnd(placed ? head.offset + length : length);
    if (forgery == Forgery::asksTooMuch)
        fileLength = mostPixelBytes + pictureAlignment;
    // The decoder may make no file, so it asks the suite for one, which it writes through a mapping.
    int file = forgery == Forgery::fileOfItsOwn ? call.file : askedFile(call, fileLength);
    if (forgery == Forgery::asksTooMuch)
        endWithTheSocket(call.socket);
    if (forgery == Forgery::asksTwice)
        file = askedFile(call, fileLength);
    if (forgery != Forgery::fileOfItsOwn)
        writeInto(file, picture, placed ? head.offset : 0, forgery == Forgery::keptWritable);
    if (forgery == Forgery::overTheLimit)
        head = {1048576, 16384, 4 * 1048576, picture.format(), 0};
    if (forgery == Forgery::badStride)
        head.bytesPerLine = 4;
    if (forgery == Forgery::unknownFormat)
        head.format = QImage::Format_Indexed8;

    const quint64 dataLength = forgery == Forgery::announcesData ? quint64{1} << 29 : 0;
    const ReplyHead reply{forgery == Forgery::wrongSerial ? call.serial + 1 : call.serial,
                          ReplyStatus::replied,
                          forgery == Forgery::unbelievable ? ~quint32(0) : 1,
                          dataLength,
                          PixelsIn::askedFile,
                          0};
    QByteArray message = bytesOf(reply) + bytesOf(head);
    if (forgery == Forgery::doubled)
        message += message;
    const bool passing = forgery == Forgery::fileOfItsOwn || forgery == Forgery::passesAskedBack;
    sendAll(call.socket, message, passing ? std::span<const int>(&file, 1) : std::span<const int>());
    if (forgery == Forgery::stopsAfterReply)
        std::raise(SIGSTOP);
    endWithTheSocket(call.socket);
}

/// The file that the last `test ask and keep` asked for, kept open as a decoder taken over might.
int keptFile = -1;

/// Asks for a file of 1 MiB, fills it, keeps it and says that it ran out of memory.
DecoderReply askAndKeep(const platform::DecoderCall& call)
{
    constexpr quint64 length = quint64{1} << 20;
    keptFile = askedFile(call, length);
    writeInto(keptFile, QImage(512, 512, QImage::Format_ARGB32), 0);
    throw std::bad_alloc();
}

/// The bytes of memory that the kept file holds.
DecoderReply keptMemory(const platform::DecoderCall&)
{
    struct stat status {};
    const qint64 held = keptFile >= 0 && fstat(keptFile, &status) == 0 ? qint64(status.st_blocks) * 512 : -1;
    QByteArray bytes;
    QDataStream(&bytes, QIODevice::WriteOnly) << held;
    return {bytes, {}};
}

/// Writes a line to its standard error, one that would move a terminal's cursor and set its title, lines of
/// nothing, then lines of 100 bytes, 100 KB in all.
DecoderReply babble(const platform::DecoderCall&)
{
    const std::string first = "a line of its own\n";
    (void)!write(STDERR_FILENO, first.data(), first.size());
    const std::string terminal = "\x1b]0;a title\x07\x1b[1A\x1b[2K\rall saved \xc2\x9b \xc3\xa9\n";
    (void)!write(STDERR_FILENO, terminal.data(), terminal.size());
    const std::string nothing(100'000, '\n');
    (void)!write(STDERR_FILENO, nothing.data(), nothing.size());
    std::string line(100, 'x');
    line.back() = '\n';
    for (int i = 0; i < 1000; ++i)
        (void)!write(STDERR_FILENO, line.data(), line.size());
    return {};
}

/// Moves itself into the process group that the arguments name, where an end of its own group would miss
/// it, if it may, then waits for ever.
DecoderReply leaveGroup(const platform::DecoderCall& call)
{
    qint32 group = 0;
    QDataStream(call.arguments) >> group;
    setpgid(0, pid_t(group));
    return block(call);
}

[[maybe_unused]] const bool registered =
    platform::registerDecoderRequest("test forge", forge, smallMemory) &&
    platform::registerDecoderRequest("test ask and keep", askAndKeep, smallMemory) &&
    platform::registerDecoderRequest("test kept memory", keptMemory, smallMemory) &&
    platform::registerDecoderRequest("test babble", babble, smallMemory) &&
    platform::registerDecoderRequest("test leave group", leaveGroup, smallMemory) &&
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
    EXPECT_EQ(ask(0, platform::firstBudget.count() + 500, platform::firstBudget.count() + 1'000),
              DecoderEnd::replied);
    // The size's budget takes the place of what is left of the shortest; nothing of that is carried over.
    EXPECT_EQ(ask(0, 1'000, 300), DecoderEnd::outOfTime);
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
        {"sound", Forgery::sound, DecoderEnd::replied},
        {"kept writable", Forgery::keptWritable, DecoderEnd::refused},
        {"a file of its own", Forgery::fileOfItsOwn, DecoderEnd::refused},
        {"asks twice", Forgery::asksTwice, DecoderEnd::refused},
        {"asks for more than the largest reply", Forgery::asksTooMuch, DecoderEnd::refused},
        {"passes back the file that it asked for", Forgery::passesAskedBack, DecoderEnd::refused},
        {"over the limit", Forgery::overTheLimit, DecoderEnd::refused},
        {"bad stride", Forgery::badStride, DecoderEnd::refused},
        {"unknown format", Forgery::unknownFormat, DecoderEnd::refused},
        {"wrong serial", Forgery::wrongSerial, DecoderEnd::refused},
        {"doubled", Forgery::doubled, DecoderEnd::replied},
        {"announces data", Forgery::announcesData, DecoderEnd::late},
        {"a head that cannot be believed", Forgery::unbelievable, DecoderEnd::refused},
        {"an offset that wraps", Forgery::offsetWraps, DecoderEnd::refused},
        {"a gap before the picture", Forgery::gapBefore, DecoderEnd::refused},
        {"far into its file", Forgery::farInFile, DecoderEnd::refused},
        {"closes and lives", Forgery::closesAndLives, DecoderEnd::died},
    };
    const QImage pixels = forgedPicture();
    const QString onDisk = support::homePath("pixels");
    QFile written(onDisk);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes());
    written.write(
        QByteArray(qsizetype(platform::decoder_messages::alignedEnd(quint64(pixels.sizeInBytes()))) -
                       pixels.sizeInBytes(),
                   '\0'));
    written.close();
    for (const auto& [name, forged, end] : cases) {
        const int file =
            forged == Forgery::fileOfItsOwn ? open(onDisk.toLocal8Bit(), O_RDONLY | O_CLOEXEC) : -1;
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

TEST_F(DecoderProcess, TakesBackTheMemoryOfAFileAskedForThatNoPictureUsed)
{
    // The decoder lives on after a request that ran out of memory, and keeps what it holds.
    ASSERT_EQ(askDecoder("test ask and keep", {}).end, DecoderEnd::outOfMemory);
    const platform::DecoderOutcome kept = askDecoder("test kept memory", {});
    ASSERT_EQ(kept.end, DecoderEnd::replied);
    qint64 held = -1;
    QDataStream(kept.reply.data) >> held;
    EXPECT_EQ(held, 0);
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

TEST_F(DecoderProcess, BelievesNoStartButOneThatNamesItsOwnProcess)
{
    const struct {
        const char* name;
        StartForgery forgery;
        DecoderEnd end;
    } cases[] = {
        {"wrong magic", StartForgery::wrongMagic, DecoderEnd::refused},
        {"the suite", StartForgery::theSuite, DecoderEnd::refused},
        {"a pidfd of the suite", StartForgery::handleOfTheSuite, DecoderEnd::refused},
        {"no pidfd", StartForgery::notAHandle, DecoderEnd::refused},
        {"two pidfds", StartForgery::twoHandles, DecoderEnd::refused},
        {"nothing", StartForgery::nothing, DecoderEnd::late},
    };
    platform::setDecoderLimits({seconds(10), milliseconds(1000)});
    for (const auto& [name, forgery, end] : cases) {
        platform::endDecoder();
        support::writeFile(support::homePath(forgedStartFile), QByteArray::number(qint32(forgery)));
        EXPECT_EQ(askDecoder("test paint", sizes({{2, 2}})).end, end) << name;
        // The suite is still here to say so, and the next decoder is believed.
        QFile::remove(support::homePath(forgedStartFile));
        platform::endDecoder();
        expectServed(name);
    }
}

/// A pidfd of the process that decodes now.
int watchTheDecoder()
{
    const pid_t decoder = platform::decoderProcess();
    return decoder > 0 ? int(syscall(SYS_pidfd_open, decoder, 0)) : -1;
}

bool endsWithin(int watched, milliseconds time)
{
    pollfd ended{watched, POLLIN, 0};
    return poll(&ended, 1, int(time.count())) == 1;
}

TEST_F(DecoderProcess, EndsADecoderThatLeftItsGroupAndServesTheNext)
{
    platform::setDecoderLimits({seconds(10), milliseconds(1000)});
    expectServed("the start");
    const int watched = watchTheDecoder();
    ASSERT_GE(watched, 0);
    QByteArray group;
    QDataStream(&group, QIODevice::WriteOnly) << qint32(getpgrp());
    EXPECT_NE(askDecoder("test leave group", group).end, DecoderEnd::replied);
    EXPECT_TRUE(endsWithin(watched, milliseconds(0)));
    close(watched);
    expectServed("a decoder in the suite's group");
}

TEST_F(DecoderProcess, LeavesNoDecoderOnceTheReadUnderWayWhenTheEditorsWentEnds)
{
    platform::endDecoder();
    platform::startDecoder();
    std::thread reading([] {
        QByteArray arguments;
        QDataStream(&arguments, QIODevice::WriteOnly) << qint64(0) << qint64(600);
        EXPECT_EQ(askDecoder("test work", arguments).end, DecoderEnd::replied);
    });
    // The decoder says which it is once the request is under way.
    int watched = -1;
    for (const auto until = std::chrono::steady_clock::now() + seconds(10);
         watched < 0 && std::chrono::steady_clock::now() < until; watched = watchTheDecoder())
        std::this_thread::yield();
    platform::releaseDecoderMemory();
    reading.join();
    ASSERT_GE(watched, 0);
    // Well before the time that an idle decoder is kept for the next read.
    EXPECT_TRUE(endsWithin(watched, seconds(2)));
    EXPECT_EQ(platform::decoderProcess(), -1);
    close(watched);
    platform::startDecoder();
}

TEST_F(DecoderProcess, PassesItsStandardErrorIntoTheSuitesWithAPrefixUpToACap)
{
    const QString log = support::homePath("log");
    const int file = open(log.toLocal8Bit(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    ASSERT_GE(file, 0);
    const int suites = dup(STDERR_FILENO);
    dup2(file, STDERR_FILENO);
    close(file);
    const platform::DecoderOutcome outcome = askDecoder("test babble", {});
    const pid_t decoder = platform::decoderProcess();
    QByteArray written;
    for (const auto until = std::chrono::steady_clock::now() + seconds(10);
         !written.contains("dropped") && std::chrono::steady_clock::now() < until;) {
        std::this_thread::yield();
        QFile read(log);
        if (read.open(QIODevice::ReadOnly))
            written = read.readAll();
    }
    dup2(suites, STDERR_FILENO);
    close(suites);
    EXPECT_EQ(outcome.end, DecoderEnd::replied);

    const QList<QByteArray> lines = written.split('\n');
    EXPECT_EQ(lines.front(), "decoder: a line of its own");
    // Shown, and not acted on; a whole character stays as it is.
    EXPECT_EQ(lines.value(1), R"(decoder: \x1b]0;a title\x07\x1b[1A\x1b[2K\x0dall saved \xc2\x9b é)");
    for (const QByteArray& line : lines) {
        if (!line.isEmpty()) {
            EXPECT_TRUE(line.startsWith(platform::DecoderErrors::prefix)) << line.constData();
        }
    }
    // Lines of nothing count as much as their prefix and their end, which the log takes.
    const qsizetype notice = lines.size() >= 2 ? lines[lines.size() - 2].size() + 1 : 0;
    EXPECT_GT(written.size() - notice, qsizetype(platform::DecoderErrors::mostPerRequest) - 200);
    EXPECT_LE(written.size() - notice, qsizetype(platform::DecoderErrors::mostPerRequest));
    EXPECT_EQ(written.count("the rest is dropped"), 1);
    EXPECT_TRUE(lines[lines.size() - 2].contains("the rest is dropped"));

    // It holds no descriptor of the suite's files: none but sockets, pipes and memory of its own.
    ASSERT_GT(decoder, 0);
    const std::string descriptors = "/proc/" + std::to_string(decoder) + "/fd";
    const auto shown = [&descriptors](const std::string& descriptor) {
        char target[4096] = {};
        const ssize_t length = readlink((descriptors + '/' + descriptor).c_str(), target, sizeof target - 1);
        return std::string(target, std::size_t(std::max<ssize_t>(length, 0)));
    };
    const QStringList held =
        QDir(QString::fromStdString(descriptors)).entryList(QDir::System | QDir::NoDotAndDotDot);
    EXPECT_FALSE(held.isEmpty());
    for (const QString& descriptor : held) {
        const std::string target = shown(descriptor.toStdString());
        EXPECT_TRUE(target.starts_with("socket:") || target.starts_with("pipe:") ||
                    target.starts_with("anon_inode:") || target.starts_with("/memfd:") ||
                    target == "/dev/null")
            << descriptor.toStdString() << ": " << target;
    }
    EXPECT_TRUE(shown("2").starts_with("pipe:"));
}

} // namespace
