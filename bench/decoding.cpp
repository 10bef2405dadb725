// Opening a 12-megapixel JPEG and a 32 x 32 icon, in this process and through the decoder process, side by
// side, in a session's first open and in those after it: the decoder process keeps the windows safe from any
// file, and must cost next to nothing for that.
// And how soon a JPEG that would cost far more than its picture is refused.

#include "formats/bounded_decoding.h"
#include "formats/icon_writer.h"
#include "formats/jpeg_scans.h"
#include "formats/picture_loader.h"
#include "harness.h"
#include "platform/decoder/suite_side.h"
#include "platform/readable_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <chrono>
#include <ctime>
#include <map>
#include <thread>

namespace {

QString written(const QString& name, const QByteArray& bytes)
{
    const QString path = QDir::temp().filePath("lumquist-bench-" + name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("Cannot write %s", qPrintable(path));
    return path;
}

const QString& photoFile()
{
    static const QString path = [] {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        bench::photo().save(&buffer, "JPG", 90);
        return written("photo.jpg", bytes);
    }();
    return path;
}

const QString& iconFile()
{
    static const QString path =
        written("icon.ico", formats::encodeIcon(bench::photo().copy(0, 0, 32, 32), 24));
    return path;
}

/// A progressive JPEG of a picture 32767 x 7812 whose scans hold no data: 100 make a kilobyte, and each
/// would cost the decoder a pass over the whole picture.
const QString& emptyScansFile(int scans)
{
    static std::map<int, QString> paths;
    QString& path = paths[scans];
    if (path.isEmpty()) {
        // A Huffman table of one code, one bit long, for the value 0.
        const QByteArray table = QByteArray::fromHex("01") + QByteArray(16, '\0');
        QByteArray jpeg = QByteArray::fromHex("ffd8ffdb004300") + QByteArray(64, '\1');
        jpeg += QByteArray::fromHex("ffc2000b081e847fff01011100");
        jpeg += QByteArray::fromHex("ffc4001400") + table + QByteArray::fromHex("ffc4001410") + table;
        jpeg += QByteArray::fromHex("ffda000801010000000000000000");
        jpeg += QByteArray::fromHex("ffda0008010100013f0000").repeated(scans);
        path = written(QString("scans-%1.jpg").arg(scans), jpeg + QByteArray::fromHex("ffd9"));
    }
    return path;
}

void refuse(benchmark::State& state, const QString& path)
{
    formats::loadPictureApart(path);
    for (auto _ : state) {
        if (formats::loadPictureApart(path))
            state.SkipWithError("The file was read.");
    }
}

void countScans(benchmark::State& state)
{
    QFile file(photoFile());
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s", qPrintable(photoFile()));
    const QByteArray bytes = file.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(formats::countJpegScans(bytes).scans);
}

using Load = formats::LoadResult (*)(const QString&, QColor);

/// The decoding that the decoder process does, in this process, of the file opened as the suite opens it.
formats::LoadResult loadInProcess(const QString& path, QColor background)
{
    const platform::ReadableFile file(path);
    return formats::loadPictureFrom(file.descriptor(), background);
}

/// The processor time of both processes, this one's and the decoder's, which the benchmark's own figure
/// leaves out.
std::chrono::nanoseconds processorTime()
{
    timespec own{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &own);
    return std::chrono::seconds(own.tv_sec) + std::chrono::nanoseconds(own.tv_nsec) +
           platform::decoderProcessorTime();
}

void countProcessorTime(benchmark::State& state, std::chrono::nanoseconds used)
{
    state.counters["cpu_ms"] = benchmark::Counter(std::chrono::duration<double, std::milli>(used).count(),
                                                  benchmark::Counter::kAvgIterations);
}

void read(benchmark::State& state, Load load, const QString& path, std::chrono::nanoseconds& used)
{
    const auto before = processorTime();
    const formats::LoadResult loaded = load(path, Qt::white);
    used += processorTime() - before;
    if (!loaded)
        state.SkipWithError("The picture was not read.");
    benchmark::DoNotOptimize(loaded.picture.constBits());
}

/// Every open of a session after its first.
void open(benchmark::State& state, Load load, const QString& path)
{
    load(path, Qt::white);
    std::chrono::nanoseconds used{};
    for (auto _ : state)
        read(state, load, path, used);
    countProcessorTime(state, used);
}

/// A session's first open: the decoder process was started beside the editor's own start-up, whose splash
/// stays for 1.2 s before the user can ask for a file.
void openFirst(benchmark::State& state, const QString& path)
{
    std::chrono::nanoseconds used{};
    for (auto _ : state) {
        state.PauseTiming();
        platform::endDecoder();
        platform::startDecoder();
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        state.ResumeTiming();
        read(state, formats::loadPictureApart, path, used);
    }
    countProcessorTime(state, used);
}

/// An open after the user paused for longer than the decoder keeps the last picture's memory.
void openAfterPause(benchmark::State& state, const QString& path)
{
    formats::loadPictureApart(path);
    std::chrono::nanoseconds used{};
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(4500));
        state.ResumeTiming();
        read(state, formats::loadPictureApart, path, used);
    }
    countProcessorTime(state, used);
}

const bool registered = [] {
    bench::add("open_photo_in_process",
               [](benchmark::State& state) { open(state, loadInProcess, photoFile()); });
    bench::add("open_photo_apart",
               [](benchmark::State& state) { open(state, formats::loadPictureApart, photoFile()); });
    bench::add(
        "open_photo_apart_first", [](benchmark::State& state) { openFirst(state, photoFile()); }, 5);
    bench::add(
        "open_photo_apart_after_pause", [](benchmark::State& state) { openAfterPause(state, photoFile()); },
        10);
    bench::add(
        "open_icon_in_process", [](benchmark::State& state) { open(state, loadInProcess, iconFile()); }, 200);
    bench::add(
        "open_icon_apart",
        [](benchmark::State& state) { open(state, formats::loadPictureApart, iconFile()); }, 200);
    bench::add(
        "open_icon_apart_first", [](benchmark::State& state) { openFirst(state, iconFile()); }, 5);
    bench::add("open_empty_scans_apart", [](benchmark::State& state) { refuse(state, emptyScansFile(100)); });
    bench::add("open_20000_empty_scans_apart",
               [](benchmark::State& state) { refuse(state, emptyScansFile(20'000)); });
    bench::add("count_scans_photo", countScans, 200);
    return true;
}();

} // namespace
