// The costs are the decoder's processor time for the whole read, conversion and reply included, of the
// costliest real picture of each kind: noise at quality 100 and 4:4:4, made by cjpeg and ImageMagick, read on
// one core of a Xeon server (the benchmark's read_cost rows make and read them). The picture's own size
// matters: past the memory that the decoder keeps, every page of a picture is fresh, which costs a large BMP
// three times what a small one costs a pixel.

#include "formats/processor_budget.h"

#include "formats/decoding.h"
#include "platform/decoder/decoder_side.h"

#include <algorithm>

namespace formats {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

/// Processor time for a megapixel of the costliest real picture of the kind, in microseconds.
qint64 microsecondsPerMegapixel(Coding coding)
{
    switch (coding) {
    case Coding::bmp:
        return 16'000; // 14,000 for 32 bits at 64 megapixels, and a larger one's fresh pages.
    case Coding::rleBmp:
        return 17'000; // 13,700 for RLE4 at 144 megapixels, and a larger one's fresh pages.
    case Coding::icon:
        return 31'000; // 30,400 for 24 bits with a mask at 64 megapixels; 22,400 at 256 x 256.
    case Coding::gif:
        return 22'000; // 15,300 interlaced at 4 megapixels, and the fresh pages of a large one.
    case Coding::png:
        return 50'000; // 49,400 with an alpha channel of noise at 4 megapixels; 45,200 at 64.
    case Coding::jpeg:
        return 32'000; // 31,500 with a restart marker at every row of blocks, 64 megapixels.
    case Coding::progressiveJpeg:
        return 70'000; // 69,700 with restart markers, 64 megapixels.
    case Coding::arithmeticJpeg:
    case Coding::other:
        return 370'000; // 367,000 progressive, 64 megapixels.
    }
    return 370'000;
}

/// What a picture costs whatever its size: its reader made, its reply's head; 120 measured for a cursor.
constexpr qint64 microsecondsPerPicture = 250;

} // namespace

milliseconds processorBudget(Coding coding, qint64 pixels)
{
    const qint64 cost = microsecondsPerPicture + std::clamp<qint64>(pixels, 0, maxPixels) *
                                                     microsecondsPerMegapixel(coding) / 1'000'000;
    return std::chrono::ceil<milliseconds>(microseconds(2 * cost));
}

/// Processor time for a megabyte of a file read before its picture's size is known: 720 measured for a
/// 1 GB file read whole, and up to 800 for the walk over a JPEG's markers.
constexpr qint64 microsecondsPerMegabyte = 1'500;

milliseconds fileBudget(qint64 length)
{
    return std::chrono::ceil<milliseconds>(microseconds(2 * microsecondsPerMegabyte * length / 1'000'000));
}

milliseconds longestProcessorBudget()
{
    return platform::firstBudget + fileBudget(longestFile()) +
           processorBudget(Coding::arithmeticJpeg, maxPixels);
}

void holdToFileBudget(qint64 length)
{
    platform::allowBeforeTheSize(fileBudget(length));
}

void holdToBudget(Coding coding, qint64 pixels)
{
    platform::allowThisRequest(processorBudget(coding, pixels));
}

} // namespace formats
