#include "picture_editor/running_editor.h"

#include "picture_editor/picture_editor.h"
#include "platform/settings.h"
#include "shell/shell_menus.h"
#include "shell/shell_window.h"

#include <QTest>

#include <gtest/gtest.h>

namespace support {

QImage testPicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y,
                             qRgb(x * 255 / size.width(), y * 255 / size.height(), (x * x + 7 * y) % 256));
    }
    return picture;
}

QString pictureFile(const QString& name, const QImage& picture)
{
    EXPECT_TRUE(picture.save(homePath(name), "BMP"));
    return homePath(name);
}

QString largePhotoFile(const QString& name)
{
    EXPECT_TRUE(testPicture({4000, 3000}).save(homePath(name), "JPEG", 100));
    return homePath(name);
}

RunningEditor::RunningEditor(const QString& language)
    : suite({}, {.picture = picture_editor::start, .icon = {}})
{
    platform::savePreference("Lang", language);
    suite.session().readSettings();
    suite.shellWindow().menus().markOpen(shell::Editor::picture, true);
    window = new picture_editor::FMain(suite);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&suite.shellWindow()));
}

void RunningEditor::open(const QImage& picture, const QString& name)
{
    user.choosesFile(pictureFile(name, picture));
    choose("mnuFiles(0)");
    ASSERT_EQ(state().picture(), picture);

    // Without a window manager nobody gives the focus back after a dialog.
    suite.shellWindow().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&suite.shellWindow()));
}

} // namespace support
