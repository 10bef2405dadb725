// ANI files: those we write, and those of other programs.

#include "formats/animated_cursor.h"
#include "formats/byte_writer.h"
#include "formats/icon_writer.h"
#include "formats/pictures.h"
#include "platform/readable_file.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

namespace {

using namespace formats;
using testing::ElementsAre;
using testing::Pair;

/// The frames of these tests are told apart by the x of their hotspot.
QByteArray frame(int hotspotX, int depth = 1)
{
    return cursorFromIcon(encodeIcon(gradient(32, 32), depth), {hotspotX, 7});
}

QByteArray chunk(const char* id, const QByteArray& data)
{
    return id + u32(data.size()) + data + (data.size() % 2 ? u8(0) : QByteArray());
}

QByteArray threeFrames(int steps, const QByteArray& extraChunks, const QByteArray& last = frame(2))
{
    const QByteArray frames = chunk("icon", frame(0)) + chunk("icon", frame(1) + 'x') + chunk("icon", last);
    return chunk("RIFF", "ACON" + chunk("JUNK", "odd") + chunk("anih", u32(36, 3, steps, 0, 0, 0, 0, 6, 3)) +
                             extraChunks + chunk("LIST", "fram" + frames));
}

/// Each step's frame and milliseconds.
std::vector<std::pair<int, int>> played(const QByteArray& file)
{
    std::vector<std::pair<int, int>> steps;
    for (const auto& step : decodeAnimatedCursor(file).steps)
        steps.emplace_back(step.hotspot.x(), step.duration.count());
    return steps;
}

TEST(AnimatedCursor, IsWrittenChunkByChunkWithOddOnesPadded)
{
    const QByteArray odd = frame(1) + 'x';
    const QByteArray expected = "RIFF" + u32(792) + "ACON" +                         //
                                "LIST" + u32(54) + "INFO" +                          //
                                "INAM" + u32(19) + "Made with Glyphora" + u8(0, 0) + //
                                "IART" + u32(13) + " Icotrellis " + u8(0, 0) +       //
                                "anih" + u32(36, 36, 2, 2, 0, 0, 0, 0, 9, 1) +       //
                                "LIST" + u32(674) + "fram" +                         //
                                "icon" + u32(327) + odd + u8(0) + "icon" + u32(326) + frame(2);
    EXPECT_EQ(encodeAnimatedCursor({odd, frame(2)}, 9).toHex().toStdString(), expected.toHex().toStdString());
    EXPECT_EQ(animatedCursorLength({odd.size(), frame(2).size()}), expected.size());
}

TEST(AnimatedCursor, ComesBackFromDiskInColour)
{
    const QByteArray file = encodeAnimatedCursor({frame(4, 24), frame(9), frame(4, 24)}, 3);
    EXPECT_THAT(played(file), ElementsAre(Pair(4, 50), Pair(9, 50), Pair(4, 50)));

    const platform::ReadableFile opened(support::writeFile(support::homePath("a.ani"), file));
    const AnimatedCursor cursor = loadAnimatedCursorFrom(opened.descriptor());
    ASSERT_TRUE(cursor);
    EXPECT_TRUE(looksLike(cursor.steps.last().picture, gradient(32, 32)));
}

TEST(AnimatedCursor, IsNotWrittenOfAnythingButCursorsAndIcons)
{
    EXPECT_FALSE(encodeAnimatedCursor({encodeIcon(gradient(32, 32), 4)}, 1).isEmpty());
    EXPECT_TRUE(encodeAnimatedCursor({}, 1).isEmpty());
    EXPECT_TRUE(encodeAnimatedCursor({frame(0), "some text"}, 1).isEmpty());
    EXPECT_TRUE(encodeAnimatedCursor({frame(0).chopped(1)}, 1).isEmpty());
}

TEST(AnimatedCursor, FollowsSequenceAndRates)
{
    const QByteArray sequence = chunk("seq ", u32(2, 0, 2, 1));
    EXPECT_THAT(played(threeFrames(4, sequence)),
                ElementsAre(Pair(2, 100), Pair(0, 100), Pair(2, 100), Pair(1, 100)));
    EXPECT_THAT(played(threeFrames(4, chunk("rate", u32(60, 0, 2, 0xFFFFFFFF)) + sequence)),
                ElementsAre(Pair(2, 1000), Pair(0, 17), Pair(2, 33), Pair(1, 86'400'000)));

    QByteArray overstated = threeFrames(3, {});
    overstated.replace(4, 4, u32(overstated.size()));
    EXPECT_THAT(played(overstated), ElementsAre(Pair(0, 100), Pair(1, 100), Pair(2, 100)));
}

TEST(AnimatedCursor, RefusesDamagedFiles)
{
    const std::pair<const char*, QByteArray> cases[] = {
        {"step beyond the frames", threeFrames(2, chunk("seq ", u32(0, 3)))},
        {"more steps than the sequence has", threeFrames(0x7FFFFFFF, chunk("seq ", u32(0, 1)))},
        {"no steps", threeFrames(0, chunk("seq ", u32(0)))},
        {"too few rates", threeFrames(3, chunk("rate", u32(1, 1)))},
        {"frame that is no cursor", threeFrames(3, {}, "some text")},
        {"chunk longer than the file", threeFrames(3, "JUNK" + u32(0xFFFFFFFF))},
        {"no header", chunk("RIFF", "ACON" + chunk("LIST", "fram" + chunk("icon", frame(0))))},
    };
    for (const auto& [name, file] : cases)
        EXPECT_EQ(decodeAnimatedCursor(file).error, LoadError::damaged) << name;

    const QByteArray sound = threeFrames(3, {});
    for (qsizetype length = 0; length < sound.size(); ++length)
        EXPECT_FALSE(decodeAnimatedCursor(sound.left(length))) << length;
    EXPECT_EQ(decodeAnimatedCursor(chunk("RIFF", "WAVE")).error, LoadError::unknownFormat);
}

} // namespace
