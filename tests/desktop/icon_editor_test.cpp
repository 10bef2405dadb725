// The icon editor in the real program, worked with a real mouse at several screen scales.

#include "desktop/desktop.h"
#include "icon_editor/drawings.h"
#include "icon_editor/model/expanded_view.h"
#include "platform/settings.h"

#include <gtest/gtest.h>

namespace {

using namespace icon_editor;
using namespace support;

struct IconEditor : testing::TestWithParam<double> {
    IconEditor()
    {
        platform::savePreference("Lang", "EN");
        platform::savePreferenceFlag("IcoLink", true);
        const QString file = homePath("start.bmp");
        drawn("K").save(file);
        desktop.start("env", {QString("QT_SCALE_FACTOR=%1").arg(scale), Desktop::install("Kelvatro"), file});
    }

    /// The view is known by its first grid line, and is uncovered once it shows the icon.
    bool findView()
    {
        const QImage screen = desktop.screenshot();
        for (corner.ry() = 0; corner.y() < screen.height() / 2; ++corner.ry())
            for (corner.rx() = 0; corner.x() < screen.width() / 2; ++corner.rx())
                if (screen.pixel(corner) == gridColour)
                    return shown() == "K";
        return false;
    }

    QPoint middleOf(int x, int y) const { return corner + QPoint(x * 10 + 5, y * 10 + 5) * scale; }

    QString shown() const
    {
        const QImage screen = desktop.screenshot();
        QImage canvas = emptyCanvas();
        for (int y = 0; y < canvasSide; ++y)
            for (int x = 0; x < canvasSide; ++x)
                canvas.setPixel(x, y, screen.pixel(middleOf(x, y)));
        return written(canvas);
    }

    void expectShown(const QString& picture) const
    {
        ASSERT_TRUE(eventually([&] { return shown() == picture; }))
            << qPrintable(shown() + " for " + picture);
    }

    const double scale = GetParam();
    Desktop desktop{{.screen = QSize(640, 600) * scale, .tray = false}};
    QPoint corner;
};

TEST_P(IconEditor, DrawsCutsPastesMovesAndUndoes)
{
    ASSERT_TRUE(eventually([&] { return findView(); }));

    // The last screen pixel of one cell, and the first of the next.
    const QPoint crossing = corner + QPoint(20, 10) * scale;
    desktop.click(crossing - QPoint(1, 1));
    desktop.click(crossing + QPoint(2, 2), 3);
    expectShown("KR. ..Y");

    const QPoint cmdRegion = corner + QPoint(-30, 194) * scale;
    desktop.click(cmdRegion);
    desktop.drag(middleOf(1, 0), middleOf(2, 1));
    desktop.press("ctrl+x");
    expectShown("K");
    const QByteArray copied = runTool("xclip", {"-o", "-selection", "clipboard", "-t", "image/png"});
    EXPECT_EQ(written(QImage::fromData(copied)), "R. .Y");

    desktop.press("ctrl+v");
    expectShown("R. .Y");
    desktop.drag(middleOf(0, 0), middleOf(3, 1));
    expectShown("K.... ...R. ....Y");

    desktop.press("ctrl+z ctrl+z");
    expectShown("KR. ..Y");
}

TEST_P(IconEditor, TheOpenButtonLosesItsHoverOnceTheImportOverItIsClosed)
{
    constexpr QRgb plum = qRgb(171, 19, 133);
    QImage large(60, 50, QImage::Format_RGB32);
    large.fill(plum);
    const QString path = homePath("large.bmp");
    large.save(path);
    ASSERT_TRUE(eventually([&] { return findView(); }));

    const QPoint keyOpen = corner + QPoint(-5, -91) * scale;
    const QRect button(keyOpen - QPoint(20, 15) * scale, QSize(40, 30) * scale);
    desktop.moveMouse(middleOf(16, 16));
    const QImage resting = desktop.screenshot().copy(button);

    // The dialog ends with the mouse still over the button, and the import covers it.
    desktop.click(keyOpen);
    desktop.awaitActive("Open");
    desktop.type(path);
    desktop.press("Return");
    QRect picture;
    ASSERT_TRUE(eventually([&] {
        const QImage screen = desktop.screenshot();
        picture = {};
        for (int y = 0; y < screen.height(); y += 2)
            for (int x = 0; x < screen.width(); x += 2)
                if (screen.pixel(x, y) == plum)
                    picture |= QRect(x, y, 1, 1);
        return !picture.isEmpty();
    }));

    // The close box lies above the grey round the picture, at its right.
    const QImage screen = desktop.screenshot();
    constexpr QRgb grey = qRgb(128, 128, 128);
    QPoint edge = picture.center();
    while (screen.pixel(edge.x() + 1, edge.y()) == grey || screen.pixel(edge.x() + 1, edge.y()) == plum)
        edge.rx()++;
    while (screen.pixel(edge.x(), edge.y() - 1) == grey)
        edge.ry()--;
    desktop.moveMouse(picture.center());
    desktop.click(edge + QPoint(-10, -13) * scale);
    ASSERT_TRUE(eventually([&] { return desktop.screenshot().pixel(picture.center()) != plum; }));
    EXPECT_TRUE(eventually([&] { return desktop.screenshot().copy(button) == resting; }));
}

INSTANTIATE_TEST_SUITE_P(AtScale, IconEditor, testing::Values(1.0, 1.5, 2.0));

} // namespace
