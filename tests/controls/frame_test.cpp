// The skinned group frame, judged by what it paints.

#include "controls/frame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace controls {
namespace {

const QColor line(208, 208, 191);

bool shows(Xp_Frame& frame, const QColor& colour)
{
    const QImage picture = frame.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto* pixels = reinterpret_cast<const QRgb*>(picture.constBits());
    return std::count(pixels, pixels + picture.width() * picture.height(), colour.rgb()) > 0;
}

TEST(Frame, CaptionInterruptsTheTopLine)
{
    Xp_Frame frame("");
    frame.resize(100, 50);
    frame.setBackColor(Qt::yellow);
    const int top = frame.fontMetrics().height() / 2;

    const QImage plain = frame.grab().toImage();
    for (const QPoint side : {QPoint(11, top), {93, top}, {0, 30}, {99, 30}, {50, 49}})
        EXPECT_EQ(plain.pixelColor(side), line);
    EXPECT_EQ(plain.pixelColor(0, 49), Qt::yellow);

    frame.setCaption("Info");
    const QImage captioned = frame.grab().toImage();
    EXPECT_EQ(captioned.pixelColor(11, top), Qt::yellow);
    EXPECT_EQ(captioned.pixelColor(93, top), line);
}

TEST(Frame, EnablingMakesTheCaptionBlueWhateverItsColour)
{
    Xp_Frame frame("Info");
    frame.resize(100, 50);
    frame.setFont(QFont("DejaVu Sans", 20, QFont::Bold));
    frame.setForeColor(Qt::red);
    EXPECT_TRUE(shows(frame, Qt::red));
    frame.setEnabled(false);
    EXPECT_FALSE(shows(frame, Qt::red) || shows(frame, Qt::blue));
    frame.setEnabled(true);
    EXPECT_TRUE(shows(frame, Qt::blue));
    EXPECT_EQ(frame.foreColor(), Qt::red);
}

} // namespace
} // namespace controls
