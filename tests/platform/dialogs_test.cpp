// File dialogs and message boxes.

#include "platform/application.h"
#include "platform/common_dialogs.h"
#include "platform/message_box.h"
#include "support/widgets.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QTreeView>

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

// Qt's own list shows dates in the desktop's language, calls a folder "Folder" in Chinese too, and cuts
// dates.
TEST(FileDialog, ListsFilesInTheSuitesLanguageWithRoomForEachColumn)
{
    QDir(homePath()).mkpath("listed/holiday");
    writeFile(homePath("listed/sea.bmp"), "BM");
    for (const bool chinese : {true, false}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        useChineseStandardTexts(chinese);
        const QLocale language = chinese ? QLocale(QLocale::Chinese, QLocale::China) : QLocale::system();
        User user;
        user.works("QFileDialog", [&](QWidget& dialog) {
            const auto& list = find<QTreeView>(dialog, "treeView");
            const QAbstractItemModel& files = *list.model();
            ASSERT_TRUE(eventually([&] { return files.rowCount(list.rootIndex()) == 2; }));
            for (int row = 0; row < 2; ++row) {
                const auto text = [&](int column) {
                    return files.index(row, column, list.rootIndex()).data().toString();
                };
                const QFileInfo file(homePath("listed/" + text(0)));
                if (file.isDir()) {
                    EXPECT_EQ(text(2), chinese ? "文件夹" : "Folder");
                }
                EXPECT_EQ(text(3), language.toString(file.lastModified(), QLocale::ShortFormat));
                for (int column = 1; column < 4; ++column)
                    EXPECT_GE(list.header()->sectionSize(column),
                              list.fontMetrics().horizontalAdvance(text(column)))
                        << qPrintable(text(column));
            }
            EXPECT_LE(list.header()->length(), list.viewport()->width());
            dialog.close();
        });
        EXPECT_FALSE(chooseFileToOpen(nullptr, {.filter = "All|*.*", .folder = homePath("listed")}));
    }
    useChineseStandardTexts(false);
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
