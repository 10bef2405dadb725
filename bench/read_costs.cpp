// What reading costs the decoder process for each kind of file, against the budget that it is held to: real
// pictures of noise, the costliest content that a camera or a scanner gives, in the costliest form of each
// kind, made by cjpeg and ImageMagick where they are installed. A row's cost_ms_per_mp is the decoder's
// processor time for a megapixel of the picture, and budget_ms_per_mp the same of its budget, which is twice
// the costliest picture of its kind. LUMQUIST_BENCH_SIDE sets their side (2048 by default); run the
// benchmark on one core (taskset -c) for figures that compare.
// And how soon the first read after a pause is served, against a warm one.

#include "formats/bounded_decoding.h"
#include "formats/decoding.h"
#include "formats/processor_budget.h"
#include "harness.h"
#include "platform/decoder/suite_side.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <thread>
#include <utility>

namespace {

using formats::Coding;

int side()
{
    const int asked = qEnvironmentVariableIntValue("LUMQUIST_BENCH_SIDE");
    return asked > 0 ? asked : 2048;
}

QString benchPath(const QString& name)
{
    return QDir::temp().filePath(QString("lumquist-bench-%1-%2").arg(side()).arg(name));
}

QImage noise(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(picture.scanLine(y)),
                                              picture.bytesPerLine() / 4);
    return picture;
}

/// Noise of the bench's side as a PPM, which both tools read.
const QString& noiseFile()
{
    static const QString path = [] {
        const QString made = benchPath("noise.ppm");
        if (!QFile::exists(made) && !noise(side(), side()).save(made, "PPM"))
            qFatal("Cannot write %s", qPrintable(made));
        return made;
    }();
    return path;
}

/// Grey noise as a PGM: each of 256 values, which a file with a colour table holds as it is.
const QString& greyNoiseFile()
{
    static const QString path = [] {
        const QString made = benchPath("noise.pgm");
        if (!QFile::exists(made) &&
            !noise(side(), side()).convertToFormat(QImage::Format_Grayscale8).save(made, "PGM"))
            qFatal("Cannot write %s", qPrintable(made));
        return made;
    }();
    return path;
}

bool run(const QString& program, const QStringList& arguments, const QString& output = {})
{
    QProcess process;
    if (!output.isEmpty())
        process.setStandardOutputFile(output);
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A 4- or 8-bit BMP whose every pixel is a run of its own, as ImageMagick writes noise.
QByteArray rleBmp(int width, int height, int depth)
{
    QByteArray pixels;
    QRandomGenerator* random = QRandomGenerator::global();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels += QByteArray::fromHex("01") + char(random->bounded(256));
        pixels += QByteArray::fromHex("0000");
    }
    pixels += QByteArray::fromHex("0001");
    const int colours = 1 << depth;
    const qint32 offset = 14 + 40 + 4 * colours;
    QByteArray file(offset, '\0');
    char* at = file.data();
    at[0] = 'B';
    at[1] = 'M';
    qToLittleEndian<quint32>(quint32(offset + pixels.size()), at + 2);
    qToLittleEndian<quint32>(quint32(offset), at + 10);
    qToLittleEndian<quint32>(40, at + 14);
    qToLittleEndian<qint32>(width, at + 18);
    qToLittleEndian<qint32>(height, at + 22);
    qToLittleEndian<quint16>(1, at + 26);
    qToLittleEndian<quint16>(quint16(depth), at + 28);
    qToLittleEndian<quint32>(depth == 8 ? 1 : 2, at + 30);
    qToLittleEndian<quint32>(quint32(pixels.size()), at + 34);
    qToLittleEndian<quint32>(quint32(colours), at + 46);
    for (int i = 0; i < colours; ++i)
        qToLittleEndian<quint32>(quint32(i * (0xFFFFFF / (colours - 1))), at + 54 + 4 * i);
    return file + pixels;
}

/// An icon file of one entry, the given image.
QByteArray iconOf(const QByteArray& image, int width, int height)
{
    QByteArray file(6 + 16, '\0');
    char* at = file.data();
    qToLittleEndian<quint16>(1, at + 2);
    qToLittleEndian<quint16>(1, at + 4);
    at[6] = char(width >= 256 ? 0 : width);
    at[7] = char(height >= 256 ? 0 : height);
    qToLittleEndian<quint16>(1, at + 10);
    qToLittleEndian<quint16>(32, at + 12);
    qToLittleEndian<quint32>(quint32(image.size()), at + 14);
    qToLittleEndian<quint32>(22, at + 18);
    return file + image;
}

/// An icon of noise of `depth` 24 or 32 bits, with a mask of noise.
QByteArray bitmapIcon(int width, int height, int depth)
{
    const qsizetype row = (qsizetype(width) * depth + 31) / 32 * 4;
    const qsizetype maskRow = (qsizetype(width) + 31) / 32 * 4;
    QByteArray header(40, '\0');
    char* at = header.data();
    qToLittleEndian<quint32>(40, at);
    qToLittleEndian<qint32>(width, at + 4);
    qToLittleEndian<qint32>(2 * height, at + 8);
    qToLittleEndian<quint16>(1, at + 12);
    qToLittleEndian<quint16>(quint16(depth), at + 14);
    if (depth <= 8) {
        qToLittleEndian<quint32>(1U << depth, at + 32);
        for (int i = 0; i < 1 << depth; ++i)
            header += QByteArray::fromHex(i % 2 ? "ffffff00" : "00000000");
    }
    QByteArray bits((row + maskRow) * height, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(bits.data()), bits.size() / 4);
    return iconOf(header + bits, width, height);
}

struct RealPicture {
    const char* name;
    Coding coding;
    /// Makes the file at the path; false if a tool is missing.
    bool (*make)(const QString& path);
};

bool cjpeg(const QString& path, QStringList options)
{
    return run("cjpeg", QStringList{"-quality", "100", "-sample", "1x1"} + options << noiseFile(), path);
}

bool convert(const QString& path, const QStringList& options)
{
    return run("convert", QStringList{noiseFile()} + options << path);
}

/// Of grey noise, which ImageMagick need not reduce to a colour table.
bool convertGrey(const QString& path, const QStringList& options)
{
    return run("convert", QStringList{greyNoiseFile()} + options << path);
}

const RealPicture realPictures[] = {
    {"jpeg_baseline", Coding::jpeg, [](const QString& path) { return cjpeg(path, {"-optimize"}); }},
    {"jpeg_baseline_restarts", Coding::jpeg,
     [](const QString& path) {
         return cjpeg(path, {"-restart", "1B"});
     }},
    {"jpeg_baseline_imagemagick", Coding::jpeg,
     [](const QString& path) {
         return convert(path, {"-quality", "100", "-sampling-factor", "1x1"});
     }},
    {"jpeg_progressive", Coding::progressiveJpeg,
     [](const QString& path) { return cjpeg(path, {"-progressive"}); }},
    {"jpeg_progressive_restarts", Coding::progressiveJpeg,
     [](const QString& path) {
         return cjpeg(path, {"-progressive", "-restart", "1B"});
     }},
    {"jpeg_progressive_imagemagick", Coding::progressiveJpeg,
     [](const QString& path) {
         return convert(path, {"-quality", "100", "-sampling-factor", "1x1", "-interlace", "JPEG"});
     }},
    {"jpeg_arithmetic", Coding::arithmeticJpeg,
     [](const QString& path) { return cjpeg(path, {"-arithmetic"}); }},
    {"jpeg_arithmetic_progressive", Coding::arithmeticJpeg,
     [](const QString& path) {
         return cjpeg(path, {"-arithmetic", "-progressive"});
     }},
    {"jpeg_arithmetic_progressive_restarts", Coding::arithmeticJpeg,
     [](const QString& path) {
         return cjpeg(path, {"-arithmetic", "-progressive", "-restart", "1B"});
     }},
    {"bmp_1_bit", Coding::bmp,
     [](const QString& path) {
         return convert(path, {"-monochrome", "-type", "bilevel"});
     }},
    {"bmp_4_bits", Coding::bmp,
     [](const QString& path) {
         return convert(path, {"-colors", "16", "-compress", "none"});
     }},
    {"bmp_8_bits", Coding::bmp,
     [](const QString& path) {
         return convertGrey(path, {"-type", "palette", "-compress", "none"});
     }},
    {"bmp_16_bits", Coding::bmp,
     [](const QString& path) {
         return convert(path, {"-define", "bmp:subtype=RGB565"});
     }},
    {"bmp_24_bits", Coding::bmp,
     [](const QString& path) {
         return convert(path, {"-type", "truecolor"});
     }},
    {"bmp_32_bits", Coding::bmp,
     [](const QString& path) {
         return convert(path, {"-alpha", "set", "-define", "bmp:format=bmp4"});
     }},
    {"bmp_rle4", Coding::rleBmp,
     [](const QString& path) { return writeFile(path, rleBmp(side(), side(), 4)); }},
    {"bmp_rle8", Coding::rleBmp,
     [](const QString& path) { return writeFile(path, rleBmp(side(), side(), 8)); }},
    {"bmp_rle8_imagemagick", Coding::rleBmp,
     [](const QString& path) {
         return convertGrey(path, {"-type", "palette", "-compress", "RLE"});
     }},
    {"gif", Coding::gif, [](const QString& path) { return convertGrey(path, {}); }},
    {"gif_interlaced", Coding::gif,
     [](const QString& path) {
         return convertGrey(path, {"-interlace", "GIF"});
     }},
    {"gif_screen_16_times_its_frame", Coding::gif,
     [](const QString& path) {
         // A quarter of the side, at the top left of the screen.
         if (!convertGrey(path, {"-crop", QString("%1x%1+0+0").arg(side() / 4), "+repage"}))
             return false;
         QByteArray file = readFile(path);
         qToLittleEndian<quint16>(quint16(side()), file.data() + 6);
         qToLittleEndian<quint16>(quint16(side()), file.data() + 8);
         return writeFile(path, file);
     }},
    {"png_in_ico", Coding::png,
     [](const QString& path) {
         const QString png = path + ".png";
         return convert(png,
                        {"-alpha", "set", "-channel", "A", "-fx", "rand()", "-define", "png:color-type=6"}) &&
                writeFile(path, iconOf(readFile(png), side(), side()));
     }},
    {"ico_24_bits_with_mask", Coding::icon,
     [](const QString& path) { return writeFile(path, bitmapIcon(side(), side(), 24)); }},
    {"ico_32_bits", Coding::icon,
     [](const QString& path) { return writeFile(path, bitmapIcon(side(), side(), 32)); }},
    {"ico_24_bits_with_mask_256", Coding::icon,
     [](const QString& path) { return writeFile(path, bitmapIcon(256, 256, 24)); }},
    {"cur_1_bit_32", Coding::icon,
     [](const QString& path) { return writeFile(path, bitmapIcon(32, 32, 1)); }},
};

const char* extension(Coding coding)
{
    switch (coding) {
    case Coding::bmp:
    case Coding::rleBmp:
        return ".bmp";
    case Coding::gif:
        return ".gif";
    case Coding::png:
    case Coding::icon:
        return ".ico";
    default:
        return ".jpg";
    }
}

/// The decoder's processor time for reading the file, once it has been read before.
/// The decoder's processor time for each read of `path` and the pixels of the picture read, or nothing if a
/// read failed, which the state then says.
std::optional<std::pair<std::chrono::nanoseconds, qint64>> timedReads(benchmark::State& state,
                                                                      const QString& path)
{
    std::chrono::nanoseconds used{};
    qint64 pixels = 0;
    for (auto _ : state) {
        const auto before = platform::decoderProcessorTime();
        const formats::LoadResult loaded = formats::loadPictureApart(path);
        used += platform::decoderProcessorTime() - before;
        if (!loaded) {
            state.SkipWithError(("The picture was not read: " + std::to_string(int(loaded.error))).c_str());
            return std::nullopt;
        }
        // A GIF's screen is what the decoder works on.
        pixels = qint64(loaded.picture.width()) * loaded.picture.height();
    }
    return std::pair(used / std::max<qint64>(qint64(state.iterations()), 1), pixels);
}

void readCost(benchmark::State& state, const RealPicture& picture)
{
    const QString path = benchPath(QString(picture.name) + extension(picture.coding));
    if (!QFile::exists(path) && !picture.make(path)) {
        state.SkipWithError("cjpeg or ImageMagick could not make the picture.");
        return;
    }
    formats::loadPictureApart(path);
    const auto reads = timedReads(state, path);
    if (!reads)
        return;
    const auto [used, pixels] = *reads;
    const double megapixels = double(pixels) / 1e6;
    state.counters["cost_ms_per_mp"] = std::chrono::duration<double, std::milli>(used).count() / megapixels;
    state.counters["budget_ms_per_mp"] =
        double(formats::processorBudget(picture.coding, pixels).count()) / megapixels;
}

/// The file that LUMQUIST_BENCH_FILE names, if any: its decoder's processor time and its megapixels.
void readNamedFile(benchmark::State& state)
{
    const QString path = qEnvironmentVariable("LUMQUIST_BENCH_FILE");
    if (path.isEmpty()) {
        state.SkipWithError("LUMQUIST_BENCH_FILE names no file.");
        return;
    }
    const auto reads = timedReads(state, path);
    if (!reads)
        return;
    state.counters["cpu_ms"] = std::chrono::duration<double, std::milli>(reads->first).count();
    state.counters["megapixels"] = double(reads->second) / 1e6;
}

const bool registered = [] {
    bench::add("read_named_file", readNamedFile, 3);
    for (const RealPicture& picture : realPictures) {
        bench::add(
            std::string("read_cost_") + picture.name,
            [&picture](benchmark::State& state) { readCost(state, picture); }, 5);
    }
    return true;
}();

} // namespace
