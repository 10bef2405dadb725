// The magnifier in the real program, on a real screen.

#include "desktop/desktop.h"
#include "platform/folders.h"
#include "platform/settings.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

TEST(Magnifier, EnlargesTheScreenUnderThePointerWhereverItIsDraggedAndKeepsItsZoom)
{
    platform::savePreference("Lang", "EN");
    platform::savePreferenceFlag("Way", true);
    platform::savePreferenceFlag("DesignModel", true);
    Desktop desktop({.screen = {1024, 768}});
    QProcess& program = desktop.launch("Kelvatro", {"qv"});

    const QPoint first = desktop.awaitWindow("Magnifier").topLeft();
    const QPoint corner = first + QPoint(-200, 60);
    const QPoint grip(180, 10);
    desktop.drag(first + grip, corner + grip);
    ASSERT_TRUE(eventually([&] { return desktop.awaitWindow("Magnifier").topLeft() == corner; }));
    desktop.click(corner + QPoint(240, 32));
    desktop.awaitActive("Magnifier");
    desktop.press("ctrl+a 4 0 0 Return");

    // The view's rows above its cross, while the pointer is among the category icons.
    const QRect view(corner + QPoint(3, 41), QSize(264, 68));
    const QPoint pointer(60, 130);
    const QRect source(pointer - QPoint(33, 19), view.size() / 4);
    desktop.moveMouse(pointer);
    EXPECT_TRUE(eventually([&] {
        const QImage screen = desktop.screenshot();
        return screen.copy(view) == screen.copy(source).scaled(view.size());
    }));

    desktop.click({900, 700});
    desktop.awaitActive("Lumquist.*");
    desktop.press("alt+F4");
    Desktop::expectCleanExit(program);
    EXPECT_EQ(readFile(platform::programFile("Kelvatro.ini")), "[Settings]\nZoom=400\nGrid=False\n");
}

} // namespace
