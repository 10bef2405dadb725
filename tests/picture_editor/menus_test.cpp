// The effect menus, the quick labels, the language switch and the ways out to the shell.

#include "effects/patterns/effect_catalogue.h"
#include "picture_editor/running_editor.h"
#include "platform/folders.h"
#include "platform/settings.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

#include <gmock/gmock.h>

#include <new>

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

/// Every caption but the clock's.
QStringList captionsOf(const QWidget& window)
{
    QStringList captions;
    for (const QObject* part : window.findChildren<QObject*>(QRegularExpression("^(?!Time$|qt_)."))) {
        if (const QVariant text = part->property("text"); text.isValid())
            captions << part->objectName() + ": " + text.toString();
    }
    captions.sort();
    return captions;
}

TEST(EffectMenus, EveryDirectItemChangesThePictureAndUndoesToTheIdenticalOne)
{
    RunningEditor editor;
    editor.open();
    const QImage original = testPicture();
    for (const effects::Effect& effect : effects::EffectCatalogue()) {
        if (effect.dialog != effects::Dialog::None)
            continue;
        const QString item = effect.item.text();
        SCOPED_TRACE(qPrintable(item));
        editor.choose(item);
        EXPECT_NE(editor.state().picture(), original);
        EXPECT_EQ(editor.state().UndoDepth(), item == "mnuBW(3)" ? 2 : 1);
        EXPECT_FALSE(QApplication::overrideCursor());
        while (editor.state().UndoDepth() > 0)
            editor.choose("Cancel1");
        EXPECT_EQ(editor.state().picture(), original);
    }
}

TEST(EffectMenus, ItemsAndSeparatorsLineUpWithTheirCaptions)
{
    const RunningEditor editor;
    for (const QMenu* menu : editor.window->findChildren<QMenu*>(QRegularExpression("^mnu"))) {
        for (const QAction* item : menu->actions())
            EXPECT_TRUE(item->isSeparator() || (!item->text().isEmpty() && item->text() != "-"))
                << qPrintable(item->objectName());
    }
    const std::pair<const char*, const char*> captions[] = {
        {"mnuFiles(2)", "E"},          {"mnuPic(6)", "Mirror Y reversed"}, {"mnuBW(3)", "Grey-scale"},
        {"mnuSwap(4)", "RGB --> RBG"}, {"mnuEff(20)", "Add border"},       {"mnuPEdge(20)", "Top Bottom 2"},
    };
    for (const auto& [item, caption] : captions)
        EXPECT_EQ(editor.window->menuItem(item).text(), caption);
}

TEST(EffectMenus, DoNothingInTheEmptyEditor)
{
    const RunningEditor editor;
    for (const effects::Effect& effect : effects::EffectCatalogue())
        editor.window->menuItem(effect.item.text()).trigger();
    EXPECT_EQ(editor.state().UndoDepth(), 0);
}

TEST(EffectMenus, TheRandomSequenceGoesOnInTheNextEditorWindow)
{
    RunningEditor editor;
    editor.open();
    editor.choose("mnuFilter(17)");
    const QImage firstNoise = editor.state().picture();
    editor.user.answers(QMessageBox::No);
    editor.choose("mnuFiles(8)");
    ASSERT_TRUE(eventually([&] { return !editor.window; }));

    editor.window = new picture_editor::FMain(editor.suite);
    editor.open();
    editor.choose("mnuFilter(17)");
    EXPECT_NE(editor.state().picture(), firstNoise);
}

TEST(StatusLine, FollowsAnEffectUnderTheHourglassUnlessItPaintsCopiesAndTellsOfOneGivenUp)
{
    RunningEditor editor;
    editor.open();
    QStringList seen;
    QObject::connect(&editor.state(), &effects::EditState::phaseChanged, [&] {
        seen << editor.text("Label2") + (QApplication::overrideCursor() ? " busy" : "");
    });
    const struct {
        const char* item;
        QString dialog;
        QStringList phases;
    } effects[] = {
        {"mnuFilter(0)", {}, {"Reading colors... busy", "Adjusting image... busy", "Done"}},
        {"mnuDef(0)", "FEcho", {"", "Done"}},
        {"mnuDef(10)", "FColorEn", {"", "Done"}},
    };
    for (const auto& [item, dialog, phases] : effects) {
        seen.clear();
        if (!dialog.isEmpty()) {
            editor.user.works(dialog, [](QWidget& shown) {
                click(shown, "Command1");
                click(shown, "Command3");
            });
        }
        editor.choose(item);
        EXPECT_EQ(seen, phases) << item;
    }

    editor.choose("mnuSelLang(1)");
    EXPECT_EQ(editor.text("Label2"), "Done");

    editor.user.answers();
    editor.state().apply({.procedure = [](auto&&...) { throw std::bad_alloc(); }});
    EXPECT_EQ(seen.back(), "");
    EXPECT_TRUE(editor.user.messages().back().text.contains("内存不足"));
}

TEST(QuickLabels, PopUpTheirMenusBesideThemselves)
{
    RunningEditor editor;
    editor.open();
    const struct {
        const char* control;
        const char* menu;
        int offset;
    } popUps[] = {
        {"Label8(0)", "mnuColors", 121},      {"Label8(1)", "mnuEffects", 121},
        {"Label8(2)", "mnuDeformation", 121}, {"Label8(4)", "mnuPicture", 121},
        {"Label8(5)", "mnuFilters", 121},     {"B1", "ms1", 100},
    };
    for (const auto& [control, name, offset] : popUps) {
        click(*editor.window, control);
        QWidget& menu = awaitWindow(name);
        EXPECT_EQ(menu.pos(), editor.control(control).mapToGlobal(QPoint(offset, 0))) << name;
        menu.close();
    }
}

TEST(Language, ASwitchLeavesNoCaptionBehindAndNoneCutOff)
{
    const struct {
        const char* from;
        const char* item;
        const char* to;
    } switches[] = {{"EN", "mnuSelLang(1)", "SC"}, {"SC", "mnuSelLang(0)", "EN"}};
    const QString longName = QString(150, 'w') + ".jpg";
    for (const auto& [from, item, to] : switches) {
        QStringList native;
        {
            RunningEditor editor(to);
            EXPECT_THAT(cutOffCaptions(*editor.window), IsEmpty());
            editor.open(testPicture({12000, 2}), longName);
            native = captionsOf(*editor.window);
        }
        RunningEditor editor(from);
        editor.open(testPicture({12000, 2}), longName);
        editor.window->showNormal();
        editor.choose(item);

        EXPECT_THAT(captionsOf(*editor.window), testing::ContainerEq(native));
        EXPECT_THAT(cutOffCaptions(*editor.window), IsEmpty());
        EXPECT_EQ(platform::preference("Lang"), to);
        EXPECT_TRUE(editor.window->menuItem(item).isChecked());
        EXPECT_TRUE(editor.window->isMaximized());
    }
}

TEST(Language, MenuItemsAndTheirTilesShowTheWordingsGivenForThem)
{
    // Item, its tile or quick tint (if it has one), English, Chinese.
    const struct {
        const char* item;
        const char* tile;
        const char* english;
        const char* chinese;
    } wordings[] = {
        {"mnuFile", nullptr, "&File", "文件(&F)"},
        {"mnuFiles(2)", nullptr, "E", "E"},
        {"mnuFiles(7)", nullptr, "Select Language", "Select Language"},
        {"mnuSelLang(0)", nullptr, "English", "English"},
        {"mnuSelLang(1)", nullptr, "简体中文", "简体中文"},
        {"mnuSel(0)", nullptr, "Adjust Selection", "调整选择区域"},
        {"mnuCol(0)", "LabT1(72)", "Adjust Color...", "调整色阶..."},
        {"mnuSwap(0)", nullptr, "RGB --> BGR", "RGB --> BGR"},
        {"mnuSwap(1)", nullptr, "RGB --> BRG", "RGB --> BRG"},
        {"mnuSwap(2)", nullptr, "RGB --> GBR", "RGB --> GBR"},
        {"mnuSwap(3)", nullptr, "RGB --> GRB", "RGB --> GRB"},
        {"mnuSwap(4)", nullptr, "RGB --> RBG", "RGB --> RBG"},
        {"mnuCol(6)", "LabT1(75)", "Brighten picture...", "亮度..."},
        {"mnuCol(7)", "LabT1(76)", "Contrast...", "对比度..."},
        {"mnuFilter(12)", "LabT1(7)", "Diffuse picture...", "添加杂色..."},
        {"mnuFilter(14)", "LabT1(9)", "Erode picture...", "腐蚀..."},
        {"mnuFilter(15)", "LabT1(10)", "Blow picture...", "煞风..."},
        {"mnuFilter(16)", "LabT1(11)", "Add fog...", "添加雾道..."},
        {"mnuFilter(17)", "LabT1(12)", "Add noise", "添加噪音"},
        {"mnuFilter(24)", "LabT1(14)", "Soft Colors", "软型染色"},
        {"mnuFilter(26)", nullptr, "Hard Colors", "硬型染色"},
        {"mnuSoft(0)", "Leffect(3)", "Soft red", "红色"},
        {"mnuSoft(1)", "Leffect(4)", "Soft green", "绿色"},
        {"mnuSoft(2)", "Leffect(5)", "Soft orange", "橙色"},
        {"mnuSoft(3)", "Leffect(6)", "Soft yellow", "黄色"},
        {"mnuSoft(4)", "Leffect(7)", "Soft purple", "紫色"},
        {"mnuHard(0)", nullptr, "Hard red", "红色"},
        {"mnuHard(1)", nullptr, "Hard green", "绿色"},
        {"mnuHard(2)", nullptr, "Hard blue", "蓝色"},
        {"mnuHard(3)", nullptr, "Hard yellow", "黄色"},
        {"mnuSpFil(0)", "LabT1(15)", "Brown", "灰色"},
        {"mnuSpFil(1)", "LabT1(16)", "Dark Brown", "茶色"},
        {"mnuSpFil(2)", "LabT1(17)", "Liquid", "水底"},
        {"mnuSpFil(3)", "LabT1(18)", "Yellow", "黄色"},
        {"mnuSpFil(4)", "LabT1(19)", "Charcoal", "木炭"},
        {"mnuSpFil(5)", "LabT1(20)", "Dark moon", "夜色"},
        {"mnuSpFil(12)", "LabT1(27)", "Spotted", "斑点化"},
        {"mnuSpFil(13)", "LabT1(28)", "Retro", "暴光过度"},
        {"mnuSpFil(14)", "LabT1(29)", "Wet paper", "纸质杂色"},
        {"mnuEff(0)", "LabT1(30)", "Horizontal blinds...", "侧光水平百叶窗..."},
        {"mnuEff(1)", "LabT1(31)", "Vertical blinds...", "侧光垂直百叶窗..."},
        {"mnuEff(2)", "LabT1(32)", "Bumped hor. blinds", "平光水平百叶窗..."},
        {"mnuEff(3)", "LabT1(33)", "Bumped vert. blinds", "平光垂直百叶窗..."},
        {"mnuEff(5)", "LabT1(34)", "Horizontal lines", "水平线"},
        {"mnuEff(6)", "LabT1(35)", "Vertical lines", "垂直线"},
        {"mnuEff(7)", "LabT1(36)", "Squares", "正方形网状线"},
        {"mnuEff(8)", "LabT1(37)", "Boxes", "方形层层深入线"},
        {"mnuEff(9)", "LabT1(38)", "Circles", "圆形层层深入线"},
        {"mnuEff(10)", "LabT1(39)", "Diagonal right lines", "右斜线"},
        {"mnuEff(11)", "LabT1(40)", "Diagonal left lines", "左斜线"},
        {"mnuEff(12)", "LabT1(41)", "Crossed lines", "交叉斜线"},
        {"mnuEff(13)", "LabT1(42)", "Horizontal wave lines", "水平波浪线"},
        {"mnuEff(14)", "LabT1(43)", "Vertical wave lines", "垂直波浪线"},
        {"mnuEff(15)", "LabT1(44)", "Horiz. abs. wave lines", "向上水平波浪折线"},
        {"mnuEff(16)", "LabT1(45)", "Vertic. abs. wave lines", "向左垂直波浪折线"},
        {"mnuEff(17)", "LabT1(46)", "Hor. abs. wave lines rev.", "向下水平波浪折线"},
        {"mnuEff(18)", "LabT1(47)", "Vert. abs. wave lines rev.", "向右垂直波浪折线"},
        {"mnuBorder(0)", nullptr, "Solid border", "单色边框"},
        {"mnuBorder(1)", nullptr, "Solid border reduced", "扩边单色边框"},
        {"mnuBorder(2)", nullptr, "Gradient border 1", "渐变边框 1"},
        {"mnuBorder(3)", nullptr, "Grad. border 1 reduced", "扩边渐变边框 1"},
        {"mnuBorder(4)", nullptr, "Gradient border 2", "渐变边框 2"},
        {"mnuBorder(5)", nullptr, "Grad. border 2 reduced", "扩边渐变边框 2"},
        {"mnuBorder(7)", nullptr, "Solid circular border", "圆形单色边框"},
        {"mnuBorder(8)", nullptr, "Gradient circ. border 1", "圆形渐变边框 1"},
        {"mnuBorder(9)", nullptr, "Gradient circ. border 2", "圆形渐变边框 2"},
        {"mnuMix(0)", "LabT1(63)", "Mix with solid color", "单色填充"},
        {"mnuMix(1)", "LabT1(64)", "Mix with gradient 1", "渐变填充 1"},
        {"mnuMix(2)", "LabT1(65)", "Mix with gradient 2", "渐变填充 2"},
        {"mnuMix(3)", "LabT1(66)", "Mix with box gradient 1", "方形填充 1"},
        {"mnuMix(4)", "LabT1(67)", "Mix with box gradient 2", "方形填充 2"},
        {"mnuMix(5)", "LabT1(68)", "Mix with circular gradient 1", "圆形填充 1"},
        {"mnuMix(6)", "LabT1(69)", "Mix with circular gradient 2", "圆形填充 2"},
        {"mnuMix(9)", "LabT1(71)", "Mix with pattern", "平铺填充图片"},
        {"mnuDef(2)", "LabT1(56)", "Mozaic", "马赛克"},
        {"mnuDef(3)", "LabT1(57)", "Blurred mozaic", "圆形马赛克"},
        {"mnuDef(5)", "LabT1(58)", "Wave X", "水平波浪"},
        {"mnuDef(6)", "LabT1(59)", "Abs. Wave X", "完全水平波浪"},
        {"mnuDef(7)", "LabT1(60)", "Wave Y", "垂直波浪"},
        {"mnuDef(8)", "LabT1(61)", "Abs. Wave Y", "完全垂直波浪"},
        {"mnuDef(10)", "LabT1(62)", "Tile picture", "分割图片"},
        {"mnuAb", nullptr, "Help Documents...", "帮助文档..."},
        {"munWeb1", nullptr, "Quellmoor &Website", "官方网站"},
        {"mnuThankto", nullptr, "Thanks to", "Thanks to"},
        {"mnuPlugins", nullptr, "&Plugin", "插件(&P)"},
        {"mnuPlugin(0)", nullptr, "Tintwick", "Tintwick"},
        {"mnuPluginsAdd", nullptr, "Add more", "Add more"},
        {"mnuUpdate", nullptr, "Check Updates", "检查更新"},
        {"mnuSup1", nullptr, "Support", "服务信息"},
        {"mnuHistory1", nullptr, "History", "历史操作"},
        {"mnuSelection1", nullptr, "Selection", "选择区域"},
        {"mnuMagnifier", nullptr, "Magnifier", "放大辅助"},
        {"mnuCloseMe", nullptr, "Close me", "关闭本栏"},
    };
    for (const char* language : {"EN", "SC"}) {
        const RunningEditor editor(language);
        const auto captionOf = [&](const char* name) {
            if (const auto* item = editor.window->findChild<QAction*>(name))
                return item->text();
            return find<QMenu>(*editor.window, name).title();
        };
        for (const auto& row : wordings) {
            const QString wording = QString(language) == "EN" ? row.english : row.chinese;
            EXPECT_EQ(captionOf(row.item), wording) << row.item << ' ' << language;
            if (row.tile) {
                EXPECT_EQ(editor.text(row.tile), wording) << row.tile << ' ' << language;
            }
        }
    }
}

TEST(HelpMenus, LeadToThePageTheSiteTheToolAndTheShellsBoxes)
{
    RunningEditor editor;
    QTest::keyClick(editor.window, Qt::Key_F1);
    ASSERT_TRUE(eventually([] { return openedAddresses().size() == 1; }));
    editor.choose("munWeb1");
    ASSERT_TRUE(eventually([] { return openedAddresses().size() == 2; }));
    EXPECT_TRUE(openedAddresses()[0].endsWith("/Help/qv.htm"));
    EXPECT_TRUE(platform::programFileExists("Help/qv.htm"));
    EXPECT_EQ(openedAddresses()[1], editor.suite.session().lgT[shell::Text::SiteAddress]);

    const QString tool = platform::programFile("plugin.exe");
    writeStandIn(tool);
    editor.choose("mnuPlugin(0)");
    EXPECT_TRUE(eventually([&] { return startsOf(tool).value(0).endsWith("|qk"); }));

    const std::pair<const char*, const char*> boxes[] = {
        {"mnuPluginsAdd", "FAddPT"}, {"mnuSup1", "Fsup"}, {"mnuThankto", "FKvLogo"}, {"mnuAb2", "about1"}};
    const auto dismiss = [](QWidget& box) { static_cast<QDialog&>(box).accept(); };
    for (const auto& [item, box] : boxes) {
        editor.user.works(box, dismiss);
        editor.choose(item);
    }
    editor.user.works("FSetting", dismiss);
    click(*editor.window, "Command1");
}

TEST(UpdateNotice, AppearsAfterAWhileAndLeadsToTheUpdateCheck)
{
    RunningEditor editor;
    editor.suite.session().UpdateAvailable = true;
    ASSERT_TRUE(eventually([&] { return editor.control("LabNote1").isVisible(); }));
    editor.user.works("FAddPT", [](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Check Update");
        static_cast<QDialog&>(dialog).accept();
    });
    click(*editor.window, "LabNote1");
}

} // namespace
