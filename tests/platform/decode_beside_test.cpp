// The wait for a picture that is decoded beside the interface thread.

#include "platform/decode_beside.h"
#include "support/held_input.h"
#include "support/widgets.h"

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using namespace support;

struct KeyCounter : QWidget {
    void keyPressEvent(QKeyEvent*) override { ++pressed; }
    int pressed = 0;
};

// The code that waits may belong to the window, or to the list whose signal it answers.
TEST(DecodeBeside, KeepsTheUsersInputAndEveryDeletionForAfterTheWait)
{
    KeyCounter window;
    window.show();
    ASSERT_TRUE(eventually([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
    const QPointer<QWidget> list = new QWidget(&window);
    const QPointer<QObject> other = new QObject;

    HeldDecodes held;
    held.during([&] {
        pressKey(window.windowHandle(), Qt::Key_A);
        list->deleteLater();
        other->deleteLater();
    });
    EXPECT_EQ(platform::decodeBeside([] { return 7; }), 7);
    EXPECT_EQ(held.started(), 1);
    EXPECT_TRUE(list && other);
    EXPECT_EQ(window.pressed, 0);
    EXPECT_TRUE(eventually([&] { return !list && !other && window.pressed == 1; }));
}

} // namespace
