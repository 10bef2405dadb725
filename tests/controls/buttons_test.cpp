// The skinned push button and option button, worked with real events.

#include "controls/command.h"
#include "controls/image.h"
#include "controls/label.h"
#include "controls/layout.h"
#include "controls/radio_button.h"
#include "support/widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWindow>

#include <gmock/gmock.h>

#include <algorithm>
#include <utility>

namespace controls {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Buttons : public testing::Test {
protected:
    Buttons()
    {
        window.resize(300, 200);
        sink->setFocus();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        pointAt(background);
    }

    template <class Sender, class Signal>
    void note(Sender* sender, Signal signal, const char* name)
    {
        QObject::connect(sender, signal, [this, name] { events << name; });
    }

    void noteInput(SkinnedButton* sender)
    {
        note(sender, &SkinnedButton::KeyDown, "KeyDown");
        note(sender, &SkinnedButton::KeyPress, "KeyPress");
        note(sender, &SkinnedButton::KeyUp, "KeyUp");
        note(sender, &SkinnedButton::MouseDown, "MouseDown");
        note(sender, &SkinnedButton::MouseMove, "MouseMove");
        note(sender, &SkinnedButton::MouseUp, "MouseUp");
        note(sender, &SkinnedButton::MouseOut, "MouseOut");
    }

    QStringList takeEvents() { return std::exchange(events, {}); }
    void pointAt(QPoint point) { QTest::mouseMove(window.windowHandle(), point); }

    /// The button's pictures when it is normal, hot, pressed and disabled.
    QList<QImage> statesOf(SkinnedButton& control)
    {
        QList<QImage> pictures{control.grab().toImage()};
        pointAt(control.geometry().center());
        pictures << control.grab().toImage();
        pointAt(background);
        control.setDown(true);
        pictures << control.grab().toImage();
        control.setEnabled(false);
        pictures << control.grab().toImage();
        control.setEnabled(true);
        return pictures;
    }

    static constexpr QPoint background{290, 190};
    QStringList events;
    QWidget window;
    QWidget* sink = addFocusSink(&window);
    Command* button = place<Command>(&window, "Command1", {10, 10, 120, 40}, "E&xit");
    XpRadioButton* yes = place<XpRadioButton>(&window, "Option1(0)", {10, 60, 100, 17}, "&Yes");
    XpRadioButton* no = place<XpRadioButton>(&window, "Option1(1)", {10, 80, 100, 17}, "No");
};

bool allDiffer(const QList<QImage>& pictures)
{
    return std::ranges::all_of(pictures, [&](const QImage& picture) { return pictures.count(picture) == 1; });
}

TEST_F(Buttons, LinksAndPictureButtonsActOnceForAKeyThatIsHeldDown)
{
    Link link("Website", &window);
    ImageButton pictureButton({}, {}, {}, &window);
    note(&link, &Link::clicked, "link");
    note(&pictureButton, &ImageButton::clicked, "button");

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        for (QWidget* control : QWidgetList{&link, &pictureButton}) {
            QTest::keyPress(control, key);
            QKeyEvent repeated(QEvent::KeyPress, key, {}, {}, true);
            QApplication::sendEvent(control, &repeated);
            QTest::keyRelease(control, key);
        }
        EXPECT_THAT(takeEvents(), ElementsAre("link", "button")) << key;
    }
}

TEST_F(Buttons, PushButtonFollowsTheMouse)
{
    noteInput(button);
    note(button, &Command::clicked, "Click");
    note(button, &Command::DblClick, "DblClick");
    const QImage normal = button->grab().toImage();

    pointAt({20, 20});
    pointAt({30, 25});
    pointAt(background);
    EXPECT_THAT(takeEvents(), ElementsAre("MouseMove", "MouseOut"));
    EXPECT_EQ(button->grab().toImage(), normal);

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_THAT(takeEvents(), ElementsAre("MouseDown", "MouseUp", "Click"));
    QTest::mouseClick(button, Qt::RightButton);
    EXPECT_THAT(takeEvents(), ElementsAre("MouseUp"));
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton, {}, {200, 5});
    EXPECT_THAT(takeEvents(), ElementsAre("MouseDown", "MouseUp"));

    button->setEnabled(false);
    pointAt({20, 20});
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(Buttons, ADoubleClickClicksOnce)
{
    note(button, &Command::DblClick, "DblClick");
    const std::pair<SkinnedButton*, QStringList> cases[] = {
        {button, {"MouseDown", "MouseUp", "clicked", "DblClick", "MouseDown", "MouseUp"}},
        {yes, {"MouseDown", "MouseUp", "clicked", "MouseUp"}}};
    for (auto [control, expected] : cases) {
        noteInput(control);
        note(control, &QAbstractButton::clicked, "clicked");
        pointAt(control->geometry().center());
        takeEvents();
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, control->geometry().center());
        EXPECT_EQ(takeEvents(), expected) << qPrintable(control->objectName());
        EXPECT_FALSE(control->isDown());
        QTest::mouseClick(control, Qt::LeftButton);
        EXPECT_THAT(takeEvents(), testing::Contains("clicked")) << "A double click leaves no trace";
    }
}

TEST_F(Buttons, OnlySpaceEnterAndTheAccessKeyPressAPushButton)
{
    note(button, &Command::clicked, "Click");
    for (const auto& [key, clicks] : {std::pair{Qt::Key_Space, 1},
                                      {Qt::Key_Return, 1},
                                      {Qt::Key_Enter, 1},
                                      {Qt::Key_Shift, 0},
                                      {Qt::Key_Alt, 0},
                                      {Qt::Key_Tab, 0},
                                      {Qt::Key_A, 0}}) {
        button->setFocus();
        QTest::keyClick(button, key);
        EXPECT_EQ(takeEvents().size(), clicks) << key;
    }

    QTest::keyRelease(button, Qt::Key_Return);
    QTest::keyRelease(button, Qt::Key_Space);
    EXPECT_THAT(events, IsEmpty()) << "The key went down in another window";

    sink->setFocus();
    QTest::keyClick(window.windowHandle(), Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(support::eventually([&] { return events.size() == 1; }));
}

TEST_F(Buttons, EveryLookAndStateCanBeToldApart)
{
    QList<QImage> pictures;
    for (int look = 0; look < buttonLookCount; ++look) {
        button->setButtonLook(look);
        pictures << statesOf(*button).first(3);
        button->setFocus();
        pictures << button->grab().toImage();
        sink->setFocus();
    }
    pictures << statesOf(*button).back() << statesOf(*yes);
    yes->setChecked(true);
    pictures << statesOf(*yes);
    EXPECT_TRUE(allDiffer(pictures));

    EXPECT_THROW(button->setButtonLook(buttonLookCount), std::out_of_range);
    EXPECT_THROW(button->setButtonLook(-1), std::out_of_range);
    EXPECT_EQ(button->buttonLook(), buttonLookCount - 1);
}

TEST_F(Buttons, IconKeepsItsSideAndIsHiddenOnlyWhileDisabled)
{
    QPixmap icon(64, 64);
    icon.setDevicePixelRatio(2);
    icon.fill(Qt::red);
    const auto iconArea = [&] {
        const QImage picture = button->grab().toImage();
        QRect area;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                area |= picture.pixelColor(x, y) == Qt::red ? QRect(x, y, 1, 1) : QRect();
        }
        return area;
    };

    button->setIcon(icon);
    EXPECT_EQ(iconArea(), QRect(5, 4, 32, 32));
    button->setDown(true);
    EXPECT_EQ(iconArea(), QRect(6, 5, 32, 32));
    button->setIconAlign(Command::IconAlign::Right);
    button->setEnabled(false);
    EXPECT_EQ(iconArea(), QRect());
    button->setEnabled(true);
    button->setIcon(icon);
    EXPECT_EQ(iconArea(), QRect(83, 4, 32, 32));
}

TEST_F(Buttons, ChoosingAnOptionClearsOnlyItsOwnGroup)
{
    XpRadioButton otherGroup(&window);
    otherGroup.setGroup(true);
    otherGroup.setChecked(true);
    QWidget container(&window);
    XpRadioButton elsewhere(&container);
    elsewhere.setChecked(true);
    const auto values = [&] {
        return QList{yes->isChecked(), no->isChecked(), otherGroup.isChecked(), elsewhere.isChecked()};
    };

    yes->setValue(true);
    no->setValue(true);
    EXPECT_THAT(values(), ElementsAre(true, true, true, true));
    yes->setValue(false);
    for (int time = 0; time < 2; ++time) {
        QTest::mouseClick(yes, Qt::LeftButton);
        EXPECT_THAT(values(), ElementsAre(true, false, true, true));
    }
    QTest::keyClick(no, Qt::Key_Space);
    EXPECT_THAT(values(), ElementsAre(false, true, true, true));
}

TEST_F(Buttons, OnlySpaceRaisesAnOptionsClick)
{
    noteInput(yes);
    note(yes, &XpRadioButton::Click, "Click");
    QTest::mouseClick(yes, Qt::LeftButton);
    EXPECT_THAT(takeEvents(), ElementsAre("MouseDown", "MouseUp"));
    QTest::keyClick(yes, Qt::Key_Space);
    EXPECT_THAT(takeEvents(), ElementsAre("KeyDown", "KeyPress", "Click", "MouseDown", "KeyUp"));
    QTest::keyClick(yes, Qt::Key_A);
    EXPECT_THAT(takeEvents(), ElementsAre("KeyDown"));
}

TEST_F(Buttons, ScreenReadersKnowWhatTheyAre)
{
    const QAccessibleInterface* push = QAccessible::queryAccessibleInterface(button);
    EXPECT_EQ(push->role(), QAccessible::Button);
    EXPECT_EQ(push->text(QAccessible::Name), "Exit");

    QAccessibleInterface* option = QAccessible::queryAccessibleInterface(yes);
    EXPECT_EQ(option->role(), QAccessible::RadioButton);
    EXPECT_EQ(option->text(QAccessible::Name), "Yes");
    option->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(option->state().checked);
}

} // namespace
} // namespace controls
