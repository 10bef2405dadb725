// The costs are the processor time of the whole read, conversion included, measured on one core of a Xeon
// server at sizes from 1 to 64 megapixels, with a quarter more for slower processors.

#include "formats/processor_budget.h"

#include "formats/decoding.h"
#include "platform/decoder/decoder_side.h"

#include <algorithm>

namespace formats {
namespace {

using std::chrono::milliseconds;

/// Processor time for a megapixel of noise, in microseconds.
qint64 microsecondsPerMegapixel(Coding coding)
{
    switch (coding) {
    case Coding::bmp:
        return 6'000; // Measured 4,300.
    case Coding::gif:
        return 25'000; // 20,000.
    case Coding::png:
        return 42'000; // 26,000 without transparency, 33,000 with.
    case Coding::jpeg:
        return 25'000; // 14,500 to 20,000 at quality 90.
    case Coding::progressiveJpeg:
        return 52'000; // 41,000.
    case Coding::arithmeticJpeg:
    case Coding::other:
        return 170'000; // 136,000, progressive or not.
    }
    return 170'000;
}

constexpr milliseconds shortest{2'000};

} // namespace

milliseconds processorBudget(Coding coding, qint64 pixels)
{
    const qint64 cost =
        std::clamp<qint64>(pixels, 0, maxPixels) * microsecondsPerMegapixel(coding) / 1'000'000'000;
    return std::max(shortest, milliseconds(2 * cost));
}

void holdToBudget(Coding coding, qint64 pixels)
{
    platform::limitThisRequest(processorBudget(coding, pixels));
}

void holdUntilSized()
{
    platform::limitThisRequestBeforeItsCost(shortest);
}

} // namespace formats
