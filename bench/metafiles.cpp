// The most costly metafiles that can be made of each kind of record, each as large as a fuzzed input may be.
// Every one must be shown, or refused as too large, within two seconds of one core.

#include "formats/byte_writer.h"
#include "formats/picture_loader.h"
#include "harness.h"

#include <QByteArray>

#include <functional>

namespace {

using formats::u16;
using formats::u32;

constexpr qsizetype longestFile = 256 * 1024;
constexpr int side = 4096;
constexpr int iterations = 3;

QByteArray record(int function, QByteArray parameters = {})
{
    parameters.append(parameters.size() % 2, '\0');
    return u32(3 + parameters.size() / 2) + u16(function) + parameters;
}

/// 4096 x 4096 pixels, one to a unit.
QByteArray metafile(const QByteArray& records)
{
    const QByteArray header = u16(1, 9, 0x0300) + u32(0) + u16(0) + u32(0) + u16(0);
    return u32(0x9AC6CDD7) + u16(0, 0, 0, side, side) + u16(96, 0, 0, 0) + header + records + record(0);
}

QByteArray edges(int left, int top, int right, int bottom)
{
    return u16(bottom, right, top, left);
}

QByteArray pen(int width, int style = 0)
{
    return record(0x02FA, u16(style, width, 0) + u32(0x336699));
}

QByteArray brush(int style = 0, int hatch = 0)
{
    return record(0x02FC, u16(style) + u32(0x996633) + u16(hatch));
}

QByteArray font(int height, int tenthsOfADegree = 0, const QByteArray& name = "DejaVu Serif",
                int characterSet = 0)
{
    return record(0x02FB,
                  u16(height, 0, tenthsOfADegree, 0, 700, 0) + formats::u8(0, characterSet) + u32(0) + name);
}

QByteArray use(int object)
{
    return record(0x012D, u16(object));
}

QByteArray dib(int width, int height)
{
    QByteArray bitmap = u32(40, width, height) + u16(1, 32) + u32(0, 0, 0, 0, 0, 0);
    for (int i = 0; i < width * height; ++i)
        bitmap += u32(0x00FFFFFF & (0x9E3779B9u * quint32(i)));
    return bitmap;
}

/// Points that swing from one side of the picture to the other, so that every edge crosses every row.
QByteArray zigzag(int count)
{
    QByteArray points;
    for (int i = 0; i < count; ++i)
        points += u16(int(quint32(i) * 2654435761u % side), i % 2 ? side + 2000 : -2000);
    return points;
}

QByteArray extendedText(const QByteArray& bytes, int spacing, int options = 0)
{
    QByteArray parameters = u16(0, 0, bytes.size(), options);
    if (options)
        parameters += edges(0, 0, side, side);
    parameters += bytes + QByteArray(bytes.size() % 2, '\0');
    if (spacing >= 0)
        parameters += u16(spacing).repeated(bytes.size());
    return record(0x0A32, parameters);
}

QByteArray bitmapRecord(int function, int operation, int width, int height)
{
    const QByteArray target = u16(side, side, 0, 0);
    if (function == 0x0940)
        return record(function, u32(operation) + u16(0, 0) + target + dib(width, height));
    const QByteArray usage = function == 0x0F43 ? u16(0) : QByteArray();
    return record(function, u32(operation) + usage + u16(height, width, 0, 0) + target + dib(width, height));
}

/// Repeats a record as often as fits after the start. Where a record has a size, it is the largest with which
/// a single record is still played, for the costliest file is one that spends its budget to the last.
struct Kind {
    const char* name;
    QByteArray start;
    std::function<QByteArray(int size, int copy)> record;
    int largest = 1;

    QByteArray file(int size, int copies) const
    {
        QByteArray records = start;
        for (int copy = 0; copy < copies && records.size() + record(size, copy).size() + 64 <= longestFile;
             ++copy)
            records += record(size, copy);
        return metafile(records);
    }

    /// The size of the costliest.
    int costliestSize() const
    {
        const auto played = [&](int size) {
            return formats::decodePicture(file(size, 1)).error == formats::LoadError::none;
        };
        int low = 1;
        int high = largest;
        while (low < high) {
            const int middle = (low + high + 1) / 2;
            if (played(middle))
                low = middle;
            else
                high = middle - 1;
        }
        return low;
    }
};

const QByteArray widePen = pen(1000) + use(0);
const QByteArray hatched = brush(2, 5) + use(0);
const QByteArray everywhere = edges(0, 0, side, side);
const QByteArray huge = edges(-32000, -32000, 32000, 32000);
const QByteArray quarter = u16(0, 1, 1, 0);

QByteArray polyline(int function, int size)
{
    return record(function, u16(size) + zigzag(size));
}

QByteArray glyphs(int size)
{
    return extendedText(QByteArray(size, '@'), 1);
}

/// Edges that come from left to right, each crossing every row: the order in which the rasteriser works
/// longest.
QByteArray teeth(int count)
{
    QByteArray points = u16(4 * count);
    for (int i = 0; i < count; ++i) {
        const int x = int(qint64(i) * (side - 2) / count);
        points += u16(x, side, x, 0, x + 1, 0, x + 1, side);
    }
    return record(0x0324, points);
}

QByteArray slivers(int count)
{
    QByteArray points;
    for (int i = 0; i < count; ++i) {
        const int x = int(qint64(i) * (side - 2) / count);
        points += u16(x, 0, x + 1, 0, x + 1, side, x, side);
    }
    return record(0x0538, u16(count) + u16(4).repeated(count) + points);
}

QByteArray linesInOrder(int count)
{
    QByteArray points = u16(count);
    for (int i = 0; i < count; ++i)
        points += u16(int(qint64(i) * side / count), i % 2 ? side : 0);
    return record(0x0325, points);
}

/// A letter with marks that all ink it, each of no width of its own.
QByteArray combiningMarks(int count)
{
    const QByteArray text = "a" + QByteArray("\xCC\xD2\xDE\xEC\xF2").repeated(count / 5);
    return record(0x0521,
                  u16(text.size()) + text + QByteArray(text.size() % 2, '\0') + u16(side * 2 / 3, side / 3));
}

/// Glyphs side by side from left to right, the last moved before the first.
QByteArray glyphsWithTheLastFirst(int count, int width)
{
    QByteArray advances = u16(width).repeated(count - 2) + u16(-width * count) + u16(width);
    return record(0x0A32, u16(side / 2, width, count, 0) + QByteArray(count, 'H') +
                              QByteArray(count % 2, '\0') + advances);
}

/// 81 million pixels in a few bytes: the runs end at once, and the rest is left at 0.
QByteArray largestRunLengthBitmap()
{
    constexpr int length = 9000;
    const QByteArray bitmap = u32(40, length, length) + u16(1, 8) + u32(1, 0, 0, 0, 2, 0) +
                              u32(0x00FF00, 0x0000FF) + formats::u8(0, 1);
    return record(0x0F43, u32(0xCC0020) + u16(0, length, length, 0, 0, side, side, 0, 0) + bitmap);
}

const Kind kinds[] = {
    {"records, empty", {}, [](int, int) { return record(0x7777); }},
    {"states, saved", font(-100) + pen(3) + brush(), [](int, int) { return record(0x001E); }},
    {"states, saved and restored", {}, [](int, int) { return record(0x001E) + record(0x0127, u16(-1)); }},
    {"objects, made and dropped", {}, [](int, int) { return font(-100) + use(0) + record(0x01F0, u16(0)); }},
    {"clip", {}, [](int, int) { return record(0x0416, edges(1, 1, side - 1, side - 1)); }},
    {"clip, a hole at a time, each filled round", brush() + use(0),
     [](int, int copy) {
         const int x = copy * 5 % (side - 1);
         const int y = copy * 5 / (side - 1) * 3 % (side - 1);
         return record(0x0415, edges(x, y, x + 1, y + 1)) + record(0x041B, edges(0, 0, side, side));
     }},
    {"pixel", {}, [](int, int) { return record(0x041F, u32(0xFF) + u16(100, 100)); }},
    {"line, wide", widePen,
     [](int, int) {
         return record(0x0213, u16(side + 3000, side + 3000)) + record(0x0213, u16(-3000, -3000));
     }},
    {"line, dashed", pen(1, 1) + use(0),
     [](int, int) { return record(0x0213, u16(side, side)) + record(0x0213, u16(0, 0)); }},
    {"polyline, wide", widePen, [](int size, int) { return polyline(0x0325, size); }, 60000},
    {"polyline, dashed", pen(1, 3) + use(0), [](int size, int) { return polyline(0x0325, size); }, 60000},
    {"polygon, crossing", brush() + use(0), [](int size, int) { return polyline(0x0324, size); }, 60000},
    {"polygon, crossing, winding", brush() + use(0) + record(0x0106, u16(2)),
     [](int size, int) { return polyline(0x0324, size); }, 60000},
    {"polygon, small, wide pen", widePen,
     [](int, int) { return record(0x0324, u16(3, 0, 0, side, 0, 0, side)); }},
    {"polygons, many, hatched", hatched,
     [](int size, int) { return record(0x0538, u16(size) + u16(3).repeated(size) + zigzag(3 * size)); },
     20000},
    {"polygon, teeth in x order", brush() + use(0), [](int size, int) { return teeth(size); }, 16000},
    {"polygons, slivers in x order", brush() + use(0), [](int size, int) { return slivers(size); }, 8000},
    {"polyline, 2 px pen, in x order", pen(2) + use(0), [](int size, int) { return linesInOrder(size); },
     60000},
    {"polyline, 10 px pen, in x order", pen(10) + use(0), [](int size, int) { return linesInOrder(size); },
     60000},
    {"rectangle, hatched", hatched, [](int, int) { return record(0x041B, everywhere); }},
    {"rectangle, wide pen", widePen,
     [](int, int) { return record(0x041B, edges(-9000, -9000, 9000, 9000)); }},
    {"ellipse, huge", widePen, [](int, int) { return record(0x0418, huge); }},
    {"ellipse, picture-sized", widePen, [](int, int) { return record(0x0418, everywhere); }},
    {"rounded rectangle, huge radii", widePen,
     [](int, int) { return record(0x061C, u16(32000, 32000) + edges(-9000, -9000, 9000, 9000)); }},
    {"arc, huge", widePen, [](int, int) { return record(0x0817, quarter + huge); }},
    {"arc, picture-sized", widePen, [](int, int) { return record(0x0817, quarter + everywhere); }},
    {"pie, huge", widePen, [](int, int) { return record(0x081A, quarter + huge); }},
    {"pie, huge, hatched", widePen + brush(2, 5) + use(1),
     [](int, int) { return record(0x081A, quarter + huge); }},
    {"chord, picture-sized", widePen, [](int, int) { return record(0x0830, quarter + everywhere); }},
    {"brush fill, hatched", hatched,
     [](int, int) { return record(0x061D, u32(0xF00021) + u16(side, side, 0, 0)); }},
    {"pattern brush", record(0x0142, u16(5, 0) + dib(8, 8)) + use(0),
     [](int, int) { return record(0x041B, everywhere); }},
    {"pattern brushes, made and dropped",
     {},
     [](int, int) {
         return record(0x0142, u16(5, 0) + dib(8, 8)) + use(0) + record(0x01F0, u16(0)) +
                record(0x041B, everywhere);
     }},
    {"bitmap, 9000 x 9000, its runs ended", {}, [](int, int) { return largestRunLengthBitmap(); }},
    {"bitmap, stretched", {}, [](int, int) { return bitmapRecord(0x0B41, 0xCC0020, 1, 1); }},
    {"bitmap, stretched, inverting", {}, [](int, int) { return bitmapRecord(0x0B41, 0x660046, 2, 2); }},
    {"bitmap, stretched, masking",
     {},
     [](int size, int) { return bitmapRecord(0x0F43, 0x8800C6, size, size); },
     250},
    {"bitmap, copied, merging", {}, [](int, int) { return bitmapRecord(0x0940, 0xEE0086, 1, 1); }},
    {"text, overlapping", font(-side) + use(0), [](int size, int) { return glyphs(size); }, 30000},
    {"text, overlapping, smaller", font(-side / 4) + use(0), [](int size, int) { return glyphs(size); },
     30000},
    {"text, overlapping, turned", font(-side, 450) + use(0), [](int size, int) { return glyphs(size); },
     30000},
    {"text, overlapping, plain face", font(-side, 0, "") + use(0), [](int size, int) { return glyphs(size); },
     30000},
    {"text, overlapping, ideographs", font(-side, 0, "WenQuanYi Micro Hei", 134) + use(0),
     [](int size, int) { return extendedText(QByteArray("\xF6\xAB").repeated(size), 1); }, 30000},
    {"text, overlapping, own spacing", font(-side) + use(0),
     [](int size, int) { return record(0x0521, u16(size) + QByteArray(size, '@') + u16(0, 0)); }, 60000},
    {"text, many small glyphs", font(-8) + use(0),
     [](int size, int) { return extendedText(QByteArray(size, '@'), -1); }, 60000},
    {"text, combining marks", font(300, 0, "DejaVu Sans", 163) + use(0),
     [](int size, int) { return combiningMarks(size); }, 60000},
    {"text, glyphs side by side, the last first", font(-side / 8) + use(0),
     [](int size, int) { return glyphsWithTheLastFirst(size, side / 16); }, 30000},
    {"text, small glyphs side by side, the last first", font(-side / 64) + use(0),
     [](int size, int) { return glyphsWithTheLastFirst(size, side / 128); }, 30000},
    {"text, a small glyph a record", font(-8) + use(0), [](int, int) { return extendedText("@", 1); }},
    {"text, opaque boxes", font(-side) + use(0), [](int, int) { return extendedText("@", 1, 2); }},
    {"text, many faces",
     {},
     [](int, int copy) {
         return font(-side / 2, 0, "Face" + QByteArray::number(copy)) + use(0) + record(0x01F0, u16(0)) +
                extendedText("Wg", 100);
     }},
};

void play(const Kind& kind, benchmark::State& timer)
{
    const int size = kind.costliestSize();
    const QByteArray file = kind.file(size, longestFile);
    bool refused = false;
    while (timer.KeepRunning())
        refused = formats::decodePicture(file).error == formats::LoadError::tooComplex;
    timer.counters["refused"] = refused;
    timer.counters["size"] = size;
    timer.counters["KB"] = double(file.size()) / 1024;
}

bool addAll()
{
    for (const Kind& kind : kinds)
        bench::add(
            std::string("metafile: ") + kind.name, [&kind](benchmark::State& timer) { play(kind, timer); },
            iterations);
    return true;
}

[[maybe_unused]] const bool registered = addAll();

} // namespace
