// The editor's ways into the effect dialogs.

#include "picture_editor/running_editor.h"
#include "platform/twips.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace support;

TEST(DialogItems, OpenTheirDialogUnderTheirMenusCaptionAndTakeNoSnapshot)
{
    const struct {
        const char* item;
        const char* dialog;
        const char* cancelButton;
        QString caption = {};
    } items[] = {
        {"mnuCol(7)", "FColor", "Command3", "颜色"},
        {"mnuFilter(12)", "FColor", "Command3", "滤镜"},
        {"mnuEff(18)", "FColor", "Command3", "修饰"},
        {"mnuBorder(9)", "FColor", "Command3", "Effect - Borders"},
        {"mnuMix(0)", "FColor", "Command3", "填充颜色"},
        {"mnuDef(10)", "FColor", "Command3", "变形"},
        {"mnuSel(0)", "FColor", "Command3", "变形"},
        {"mnuMix(9)", "FPicture", "Command2", "填充图片"},
        {"mnuDef(0)", "FEcho", "Command3"},
    };
    RunningEditor editor("SC");
    editor.open();
    editor.choose("mnuSel(2)");
    for (const auto& row : items) {
        SCOPED_TRACE(row.item);
        editor.user.works(row.dialog, [&](QWidget& dialog) {
            EXPECT_TRUE(row.caption.isEmpty() || dialog.windowTitle() == row.caption)
                << qPrintable(dialog.windowTitle());
            click(dialog, row.cancelButton);
        });
        editor.choose(row.item);
    }
    EXPECT_EQ(editor.state().UndoDepth(), 0);
}

TEST(DialogItems, TextIsPreviewedOverThePictureAndBecomesOneUndoStep)
{
    RunningEditor editor;
    editor.open();
    editor.user.works("FText", [&](QWidget& dialog) {
        QTest::keyClicks(&find(dialog, "Text1"), "Sea");
        EXPECT_NE(editor.control("Pic1").grab().toImage(), testPicture());
        EXPECT_EQ(editor.state().picture(), testPicture());
        click(dialog, "Command2");
    });
    click(*editor.window, "Label8(3)");

    EXPECT_NE(editor.state().picture(), testPicture());
    editor.choose("Cancel1");
    EXPECT_EQ(editor.control("Pic1").grab().toImage(), testPicture());
}

TEST(DialogItems, TheMixingDialogStandsByTheEditorsPlaceInsideTheShell)
{
    RunningEditor editor;
    editor.open();
    editor.window->showNormal();
    editor.window->move(40, 30);
    editor.user.works("FPicture", [](QWidget& dialog) {
        EXPECT_EQ(dialog.pos(), QPoint(40, 30) + QPoint(platform::twips(200), platform::twips(3000)));
        click(dialog, "Command2");
    });
    editor.choose("mnuMix(8)");
}

} // namespace
