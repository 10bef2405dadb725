// The budget of a read against what the costliest real pictures of each kind cost, as the benchmark's
// read_cost rows measured them on one core.

#include "formats/decoding.h"
#include "formats/processor_budget.h"
#include "platform/decoder/decoder_side.h"
#include "platform/decoder/suite_side.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using formats::Coding;
using std::chrono::milliseconds;

struct Measured {
    const char* picture;
    Coding coding;
    qint64 side;
    double millisecondsPerMegapixel;
};

const Measured measured[] = {
    {"baseline JPEG, a restart marker at each row", Coding::jpeg, 8000, 31.5},
    {"baseline JPEG from ImageMagick", Coding::jpeg, 8000, 24.6},
    {"baseline JPEG", Coding::jpeg, 2048, 19.2},
    {"progressive JPEG with restart markers", Coding::progressiveJpeg, 8000, 69.7},
    {"progressive JPEG", Coding::progressiveJpeg, 16000, 64.8},
    {"arithmetic progressive JPEG", Coding::arithmeticJpeg, 8000, 367.0},
    {"arithmetic progressive JPEG with restart markers", Coding::arithmeticJpeg, 8000, 364.6},
    {"arithmetic JPEG", Coding::arithmeticJpeg, 2048, 348.3},
    {"32-bit BMP", Coding::bmp, 8000, 14.0},
    {"1-bit BMP", Coding::bmp, 8000, 8.2},
    {"RLE4 BMP", Coding::rleBmp, 12000, 13.7},
    {"RLE8 BMP", Coding::rleBmp, 16000, 13.3},
    {"24-bit BMP", Coding::bmp, 16000, 8.6},
    {"24-bit icon with a mask", Coding::icon, 8000, 30.4},
    {"24-bit icon with a mask", Coding::icon, 256, 22.4},
    {"interlaced GIF", Coding::gif, 2048, 15.3},
    {"GIF whose screen is 16 times its frame", Coding::gif, 8000, 9.8},
    {"GIF of a 1 x 1 frame on a 16000 x 16000 screen", Coding::gif, 16000, 9.2},
    {"PNG in an icon, alpha of noise", Coding::png, 2048, 49.4},
    {"PNG in an icon, alpha of noise", Coding::png, 8000, 45.2},
};

TEST(ProcessorBudget, IsTwiceTheCostliestRealPictureOfItsKindAndSize)
{
    std::map<Coding, double> costliest;
    for (const Measured& real : measured)
        costliest[real.coding] = std::max(costliest[real.coding], real.millisecondsPerMegapixel);
    for (const Measured& real : measured) {
        SCOPED_TRACE(real.picture);
        const double megapixels = double(real.side * real.side) / 1e6;
        const double budget = double(formats::processorBudget(real.coding, real.side * real.side).count());
        EXPECT_GE(budget, 2 * real.millisecondsPerMegapixel * megapixels);
        // With room for a larger picture's fresh pages, but not for a picture of a costlier kind.
        EXPECT_LE(budget, 2 * 1.5 * costliest[real.coding] * megapixels + 1);
    }
}

TEST(ProcessorBudget, GrowsWithThePicturesUpToTheLargestAndFitsWithinTheRequestsLimits)
{
    for (const Coding coding :
         {Coding::bmp, Coding::rleBmp, Coding::icon, Coding::gif, Coding::png, Coding::jpeg,
          Coding::progressiveJpeg, Coding::arithmeticJpeg, Coding::other}) {
        EXPECT_LT(formats::processorBudget(coding, 1), milliseconds(10));
        EXPECT_LT(formats::processorBudget(coding, 1'000'000), formats::processorBudget(coding, 2'000'000));
        EXPECT_EQ(formats::processorBudget(coding, formats::maxPixels),
                  formats::processorBudget(coding, 4 * formats::maxPixels));
        EXPECT_LE(platform::firstBudget + formats::processorBudget(coding, formats::maxPixels),
                  formats::longestProcessorBudget());
    }
    // No fixed cap cuts a budget short, and the clock leaves a busy machine room beyond it.
    const platform::DecoderLimits limits = platform::defaultDecoderLimits;
    EXPECT_GE(limits.processorTime, formats::longestProcessorBudget());
    EXPECT_GE(limits.wallClock, limits.processorTime * 5 / 4);
}

} // namespace
