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

TEST(Frame, CornersTakeTheInactiveBorderColour)
{
    Xp_Frame frame("");
    frame.resize(100, 50);
    frame.setBackColor(Qt::white);
    QPalette colours = frame.palette();
    colours.setColor(QPalette::Inactive, QPalette::Mid, Qt::red);
    frame.setPalette(colours);
    const int top = frame.fontMetrics().height() / 2;
    const QImage picture = frame.grab().toImage();

    const auto reddish = [&](QRect area) {
        int found = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                found += picture.pixelColor(x, y).red() - picture.pixelColor(x, y).green() > 60;
        }
        return found;
    };
    for (const QRect corner : {QRect(0, top, 6, 6), {94, top, 6, 6}, {94, 44, 6, 6}, {0, 44, 6, 6}})
        EXPECT_GT(reddish(corner), 2) << corner.x() << ", " << corner.y();
    EXPECT_EQ(reddish(QRect(6, 0, 88, 50)) + reddish(QRect(0, top + 6, 100, 38 - top)), 0);
    for (const QPoint side : {QPoint(6, top), {93, top}, {0, top + 6}, {99, 43}, {6, 49}, {93, 49}})
        EXPECT_EQ(picture.pixelColor(side), line);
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
