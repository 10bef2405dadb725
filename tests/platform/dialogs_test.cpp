// File dialogs and message boxes.

#include "platform/application.h"
#include "platform/common_dialogs.h"
#include "platform/message_box.h"
#include "support/widgets.h"

#include <QAbstractButton>
#include <QComboBox>

#include <gtest/gtest.h>

namespace {

using namespace platform;
using namespace support;

const FileRequest request{.filter = "Bitmap(.bmp)|*.bmp|Icons (*.ico;*.cur)|*.ico;*.cur|All|*.*"};

TEST(FileDialog, ShowsTheTypesAsGivenAndReportsTheChosenOne)
{
    User user;
    user.works("QFileDialog", [](QWidget& dialog) {
        const auto& types = find<QComboBox>(dialog, "fileTypeCombo");
        EXPECT_EQ(types.itemText(0), "Bitmap(.bmp)");
        EXPECT_EQ(types.itemText(1), "Icons (*.ico;*.cur)");
        dialog.close();
    });
    EXPECT_FALSE(chooseFileToOpen(nullptr, request));

    user.choosesFile(homePath("no extension"), 1);
    const auto choice = chooseFileToSave(nullptr, request);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->path, homePath("no extension"));
    EXPECT_EQ(choice->filterIndex, 1);
}

TEST(FileDialog, AsksBeforeAFileIsReplaced)
{
    User user;
    user.choosesFile(writeFile(homePath("a.bmp"), "old")).answers(QMessageBox::Yes);
    EXPECT_TRUE(chooseFileToSave(nullptr, request));
}

TEST(MessageBox, IsPlainTextWithButtonsInTheUsersLanguage)
{
    useChineseStandardTexts(true);
    User user;
    user.works({}, [](QWidget& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        EXPECT_EQ(box.windowTitle(), "Quellmoor LQS");
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_TRUE(box.button(QMessageBox::Yes)->text().startsWith("是"));
        box.close();
    });
    EXPECT_FALSE(confirm(nullptr, "<b>name</b>", QMessageBox::Question));
}

} // namespace
