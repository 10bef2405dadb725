// The loaders that decode in the decoder process give what the same loaders give of the file's descriptor in
// this one, and say why a read failed, however the decoder failed.

#include "formats/animated_cursor.h"
#include "formats/bmp_writer.h"
#include "formats/bounded_decoding.h"
#include "formats/icon_writer.h"
#include "formats/jpegs.h"
#include "formats/picture_loader.h"
#include "formats/pictures.h"
#include "metafiles.h"
#include "platform/decoder/suite_side.h"
#include "platform/process_limits.h"
#include "platform/readable_file.h"
#include "support/sandbox.h"

#include <QDeadlineTimer>
#include <QDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <future>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace formats;
using support::homePath;
using support::writeFile;

QByteArray cursor(int hotspotX, int depth)
{
    return cursorFromIcon(encodeIcon(gradient(32, 32), depth), {hotspotX, 7});
}

/// A picture of each kind, and files that each loader refuses for a reason of its own.
QStringList files()
{
    using namespace metafiles;
    return {
        writeFile(homePath("photo.bmp"), encodeBmp(gradient(301, 203))),
        writeFile(homePath("icon.ico"), encodeIcon(gradient(32, 32), 24)),
        writeFile(homePath("pointer.cur"), cursor(5, 8)),
        writeFile(homePath("moving.ani"), encodeAnimatedCursor({cursor(1, 24), cursor(9, 4)}, 7)),
        writeFile(homePath("drawing.wmf"),
                  placeable({0, 0, 120, 80}, 96, brush(red) + use(0) + rectangle(10, 10, 60, 50))),
        // Faces that are opened only once text is drawn in them, after the decoder's start-up, the Chinese
        // one in the face that stands in for the suite's own.
        writeFile(homePath("text.wmf"),
                  placeable({0, 0, 240, 120}, 96,
                            font("Liberation Serif", -30) + use(0) + text(10, 10, "Kelvatro") +
                                font("DejaVu Sans Mono", -20) + use(1) + text(10, 50, "0O1l|") +
                                font("SimSun", -24, 0, 134) + use(2) + text(10, 80, "\xd6\xd0\xce\xc4"))),
        writeFile(homePath("short.bmp"), encodeBmp(gradient(40, 40)).left(60)),
        writeFile(homePath("notes.txt"), "notes"),
    };
}

void expectSameSteps(const AnimatedCursor& animation, const AnimatedCursor& expected)
{
    EXPECT_EQ(animation.error, expected.error);
    ASSERT_EQ(animation.steps.size(), expected.steps.size());
    for (qsizetype i = 0; i < expected.steps.size(); ++i) {
        EXPECT_EQ(animation.steps[i].picture, expected.steps[i].picture);
        EXPECT_EQ(animation.steps[i].hotspot, expected.steps[i].hotspot);
        EXPECT_EQ(animation.steps[i].duration, expected.steps[i].duration);
    }
}

/// The decoder process, once it is busy with a request; nothing if none is within a minute.
std::optional<pid_t> busyDecoder()
{
    // Busy for a tenth of a second of processor time since it was first seen, which no request but the read
    // takes: a decoder that is still running as it finishes the request before is not taken for it.
    pid_t seen = -1;
    qint64 firstTicks = 0;
    for (const QDeadlineTimer deadline(60'000); !deadline.hasExpired(); std::this_thread::yield()) {
        const pid_t decoder = platform::decoderProcess();
        QFile stat(QString("/proc/%1/stat").arg(decoder));
        if (decoder <= 0 || !stat.open(QIODevice::ReadOnly))
            continue;
        // After the name in brackets: the state, and from the twelfth on the user and system ticks.
        const QList<QByteArray> fields = stat.readAll().split(')').last().trimmed().split(' ');
        if (fields.size() < 13)
            continue;
        const qint64 ticks = fields[11].toLongLong() + fields[12].toLongLong();
        if (decoder != seen) {
            seen = decoder;
            firstTicks = ticks;
        }
        if (fields[0] == "R" && ticks - firstTicks >= sysconf(_SC_CLK_TCK) / 10)
            return decoder;
    }
    ADD_FAILURE() << "No decoder was busy";
    return std::nullopt;
}

/// Reads `path` while this thread sends the decoder `signal` as it works on it.
LoadError readKilledBy(const QString& path, int signal)
{
    std::future<LoadResult> read = std::async(std::launch::async, [&] { return loadPictureApart(path); });
    if (const std::optional<pid_t> decoder = busyDecoder())
        kill(*decoder, signal);
    return read.get().error;
}

TEST(BoundedDecoding, GivesWhatTheLoadersGiveInProcess)
{
    for (const QString& path : files()) {
        SCOPED_TRACE(path.toStdString());
        // Opened as the suite opens the file whose descriptor it hands to the decoder.
        const platform::ReadableFile opened(path);
        ASSERT_EQ(opened.status(), platform::ReadableFile::Status::opened);
        const int descriptor = opened.descriptor();

        const LoadResult picture = loadPictureApart(path, Qt::green);
        const LoadResult inProcess = loadPictureFrom(descriptor, Qt::green);
        EXPECT_EQ(picture.error, inProcess.error);
        EXPECT_EQ(picture.picture, inProcess.picture);
        EXPECT_EQ(loadPictureWithAlphaApart(path).picture, loadPictureWithAlphaFrom(descriptor).picture);

        const Icon icon = loadIconApart(path);
        const Icon expectedIcon = loadIconFrom(descriptor);
        EXPECT_EQ(icon.error, expectedIcon.error);
        EXPECT_EQ(icon.picture, expectedIcon.picture);
        EXPECT_EQ(icon.hotspot, expectedIcon.hotspot);

        // The file's own bytes, if they are an icon or cursor that loads.
        const IconFile file = loadIconFileApart(path);
        EXPECT_EQ(file.error, expectedIcon.error);
        EXPECT_EQ(file.bytes, expectedIcon ? support::readFile(path) : QByteArray());

        expectSameSteps(loadAnimatedCursorApart(path), loadAnimatedCursorFrom(descriptor));
    }
}

TEST(BoundedDecoding, SaysWhyAFileCouldNotBeOpened)
{
    const QString fifo = homePath("pipe.bmp");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit(), 0600), 0);
    const std::pair<QString, LoadError> cases[] = {
        {homePath("missing.bmp"), LoadError::missing},
        {fifo, LoadError::unreadable},
        {homePath(), LoadError::unreadable},
        {"/dev/zero", LoadError::unreadable},
    };
    for (const auto& [path, error] : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(loadPictureApart(path).error, error);
        EXPECT_EQ(loadPictureWithAlphaApart(path).error, error);
        EXPECT_EQ(loadIconApart(path).error, error);
        EXPECT_EQ(loadIconFileApart(path).error, error);
        EXPECT_EQ(loadAnimatedCursorApart(path).error, error);
    }
}

TEST(BoundedDecoding, GivesEachWayToFailItsOwnReasonAndThenReadsAgain)
{
    using namespace metafiles;
    using std::chrono::milliseconds;
    using std::chrono::seconds;
    // A 1 KB JPEG of a huge picture with sixty empty scans, too few to be refused before it is decoded:
    // seconds of processor time.
    const QString slow = writeFile(homePath("scans.jpg"), jpegs::emptyProgressiveScans(60));
    // One polygon whose edges all cross every row, in the order that makes painting a row cost their square.
    QByteArray zigzag;
    for (int i = 0; i < 16000; ++i)
        zigzag += u16(i / 8, i % 2 == 0 ? 0 : 2000);
    const QString drawing = writeFile(
        homePath("zigzag.wmf"), placeable({0, 0, 2000, 2000}, 96, brush(red) + use(0) + polygon(zigzag)));
    QByteArray wide = encodeBmp(gradient(4, 4));
    wide.replace(18, 4, formats::u32(40000));

    const platform::DecoderLimits usual = platform::defaultDecoderLimits;
    const struct {
        const char* name;
        std::function<LoadError()> read;
        platform::DecoderLimits limits;
        LoadError error;
    } cases[] = {
        {"out of processor time",
         [&] { return loadPictureApart(slow).error; },
         {seconds(1), seconds(60)},
         LoadError::outOfTime},
        {"out of the wall clock",
         [&] { return loadPictureApart(slow).error; },
         {seconds(60), milliseconds(300)},
         LoadError::outOfTime},
        {"killed by the system", [&] { return readKilledBy(slow, SIGKILL); }, usual, LoadError::outOfMemory},
        {"crashed", [&] { return readKilledBy(slow, SIGSEGV); }, usual, LoadError::damaged},
        {"too complex", [&] { return loadPictureApart(drawing).error; }, usual, LoadError::tooComplex},
        {"12 bits", [&] { return loadPictureApart(writeFile(homePath("12.jpg"), jpegs::flat(12))).error; },
         usual, LoadError::unsupportedKind},
        {"cut", [&] { return loadPictureApart(writeFile(homePath("cut.bmp"), wide.left(40))).error; }, usual,
         LoadError::damaged},
        {"too large", [&] { return loadPictureApart(writeFile(homePath("wide.bmp"), wide)).error; }, usual,
         LoadError::tooLarge},
    };
    const QString next = writeFile(homePath("next.bmp"), encodeBmp(gradient(8, 8)));
    for (const auto& [name, read, limits, error] : cases) {
        platform::setDecoderLimits(limits);
        EXPECT_EQ(read(), error) << name;
        platform::setDecoderLimits(usual);
        EXPECT_TRUE(loadPictureApart(next)) << "after " << name;
    }
}

TEST(BoundedDecodingDeathTest, SaysThatMemoryRanOutWhenItDid)
{
    // The decoder inherits a hard limit that it cannot lift, too low for the GIF's 32767 x 7800 pixels.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto read = [] {
        const QString path =
            writeFile(homePath("screen.gif"), QByteArray::fromHex("474946383961ff7f781e800000000000ffffff"
                                                                  "2c00000000ff7f781e000202044c01003b"));
        const rlim_t room = platform::addressSpaceInUse() + (rlim_t{512} << 20);
        const rlimit low{room, room};
        setrlimit(RLIMIT_AS, &low);
        std::exit(int(loadPictureApart(path).error));
    };
    EXPECT_EXIT(read(), testing::ExitedWithCode(int(LoadError::outOfMemory)), "");
}

TEST(BoundedDecoding, RefusesAsDamagedAJpegWhoseScansCouldNotCarryAPicture)
{
    // Decoded, these 220 KB would run into the processor limit; the scans are counted first.
    EXPECT_EQ(loadPictureApart(writeFile(homePath("scans.jpg"), jpegs::emptyProgressiveScans(20'000))).error,
              LoadError::damaged);
}

QByteArray littleEndian(const QList<quint32>& values)
{
    QByteArray bytes;
    for (quint32 value : values)
        bytes += QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
    return bytes;
}

QByteArray riffChunk(const QByteArray& id, const QByteArray& data)
{
    const QByteArray bytes = id + littleEndian({quint32(data.size())}) + data;
    return data.size() % 2 == 0 ? bytes : bytes + '\0';
}

/// An animated cursor that plays its frames in turn for `steps` steps, as its sequence says.
QByteArray sequenced(const QByteArrayList& frames, quint32 steps)
{
    QByteArray icons;
    for (const QByteArray& frame : frames)
        icons += riffChunk("icon", frame);
    QList<quint32> sequence;
    for (quint32 step = 0; step < steps; ++step)
        sequence << step % quint32(frames.size());
    const QByteArray header = littleEndian({36, quint32(frames.size()), steps, 0, 0, 0, 0, 3, 1});
    return riffChunk("RIFF", "ACON" + riffChunk("anih", header) + riffChunk("seq ", littleEndian(sequence)) +
                                 riffChunk("LIST", "fram" + icons));
}

TEST(BoundedDecoding, SendsEachFrameOfAnAnimatedCursorOnce)
{
    // As a cursor that plays one frame for tens of thousands of steps, which would otherwise cost a copy
    // each.
    const QString path = writeFile(homePath("many.ani"), sequenced({cursor(1, 24), cursor(9, 4)}, 1000));
    const AnimatedCursor animation = loadAnimatedCursorApart(path);
    ASSERT_EQ(animation.error, LoadError::none);
    const platform::ReadableFile opened(path);
    expectSameSteps(animation, loadAnimatedCursorFrom(opened.descriptor()));
    for (qsizetype i = 0; i < animation.steps.size(); ++i)
        EXPECT_EQ(animation.steps[i].picture.constBits(), animation.steps[i % 2].picture.constBits()) << i;
}

} // namespace
