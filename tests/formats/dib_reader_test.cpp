// The kinds of bitmap that ImageMagick cannot write for us.

#include "formats/byte_writer.h"
#include "formats/pictures.h"

#include <gtest/gtest.h>

namespace {

using namespace formats;

LoadResult decodeBmp(const QByteArray& headerAndTable, const QByteArray& pixels)
{
    return loadWithAlpha("BM" + u32(0, 0, 14 + headerAndTable.size()) + headerAndTable + pixels);
}

TEST(Bitmaps, AreReadInTheirRarerForms)
{
    const QByteArray redGreenBlue = u32(0xFF0000, 0x00FF00, 0x0000FF);
    const struct {
        const char* name;
        QByteArray header;
        QByteArray pixels;
        QStringList expected;
    } cases[] = {
        {"top row first", dibHeader(1, -2, 24), u32(0xFF0000, 0x0000FF), {"r", "b"}},
        {"2 bits, one index undefined", dibHeader(4, 1, 2, 3) + redGreenBlue, u32(0b00'01'10'11), {"rgbk"}},
        {"table shorter than claimed", dibHeader(2, 1, 8) + redGreenBlue, u8(2, 1, 0, 0), {"bg"}},
        {"5-5-5", dibHeader(2, 1, 16), u16(0x7C00, 0x83E0), {"rg"}},
        {"10-bit fields",
         dibHeader(2, 1, 32, 0, 3) + u32(0x3FF, 0xFFC00, 0x3FF00000),
         u32(0xFFFFF, 0),
         {"yk"}},
        {"stray fourth byte", dibHeader(2, 1, 32), u32(0x80FF0000, 0x000000FF), {"rb"}},
        {"alpha declared, never used",
         dibHeader(1, 1, 32, 0, 6) + redGreenBlue + u32(0xFF000000),
         u32(0xFF),
         {"b"}},
        {"4-bit runs, a literal and a jump",
         dibHeader(6, 3, 4, 3, 2) + redGreenBlue,
         u8(3, 0x01, 0, 3, 0x21, 0x00, 0, 0, 0, 2, 2, 1, 1, 0x20, 0, 1),
         {"..b...", "......", "rgrbgr"}},
        {"runs beyond both edges",
         dibHeader(2, 2, 8, 3, 1) + redGreenBlue,
         u8(255, 1, 0, 2, 255, 255, 9, 0),
         {"..", "gg"}},
    };
    for (const auto& [name, header, pixels, expected] : cases)
        EXPECT_TRUE(looksLike(decodeBmp(header, pixels).picture, sketch(expected))) << name;
}

TEST(Bitmaps, AreDamagedIfTheirRunsStopEarly)
{
    EXPECT_EQ(decodeBmp(dibHeader(2, 2, 8, 1, 1) + u32(0), u8(2, 0, 0, 0)).error, LoadError::damaged);
}

} // namespace
