// Which picture lies behind the editor.

#include "picture_editor/background.h"
#include "picture_editor/running_editor.h"
#include "platform/settings.h"
#include "shell/pictures.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

TEST(Background, GoesByThePreferenceFirstAndThenByTheTheme)
{
    const QImage blue = shell::programPicture("QVbg.skin").toImage();
    const QImage gold = shell::programPicture("Skin/Gold/Watercolor1.jpg").toImage();
    ASSERT_FALSE(blue.isNull() || gold.isNull());
    const QString own = pictureFile("own.bmp");

    const struct {
        QString choice;
        QString file;
        QString theme;
        QImage picture;
        bool goldFrames = false;
    } cases[] = {
        {"", own, "", blue}, {"", own, "Gold", gold, true},     {"", own, "gold", {}}, {"0", own, "Gold", {}},
        {"2", own, "", {}},  {"1", own, "Gold", testPicture()}, {"1", "", "", {}},
    };
    for (const auto& [choice, file, theme, picture, goldFrames] : cases) {
        SCOPED_TRACE(qPrintable(choice + '/' + theme));
        platform::savePreference("QVbg", choice);
        platform::savePreference("QVbgadd", file);
        shell::Session session;
        session.ThemeName = theme;
        const picture_editor::Background background = picture_editor::chosenBackground(session);
        EXPECT_EQ(background.picture.toImage(), picture);
        EXPECT_EQ(background.goldFrames, goldFrames);
    }
}

} // namespace
