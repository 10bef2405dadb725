// The floating tool windows, and the magnifier's zoom, grid and settings.

#include "picture_editor/running_editor.h"
#include "picture_editor/tool_windows/magnifier_view.h"
#include "platform/folders.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

struct DesigningEditor : RunningEditor {
    DesigningEditor() { click(*window, "IBd1"); }
};

QStringList shownTools()
{
    QStringList names{"ToolRedo", "ToolXY", "ToolZoom"};
    names.removeIf([](const QString& name) { return !shownWindow(name); });
    return names;
}

QString settingsFile()
{
    return platform::programFile(QFileInfo(QCoreApplication::applicationFilePath()).fileName() + ".ini");
}

TEST(ToolWindows, StandByTheScreensEdgeAndCollapseToTheirTitleBars)
{
    const DesigningEditor editor;
    const int left = editor.window->screen()->size().width() - 271 - 13;
    const std::pair<const char*, QRect> windows[] = {{"ToolRedo", {left, 78, 271, 83}},
                                                     {"ToolXY", {left, 274, 271, 75}},
                                                     {"ToolZoom", {left, 407, 271, 203}}};
    for (const auto& [name, area] : windows) {
        QWidget& window = awaitWindow(name);
        EXPECT_EQ(window.geometry(), area);
        click(window, "Label3");
        EXPECT_EQ(window.geometry(), QRect(area.topLeft(), QSize(271, 22)));
        QTest::mouseDClick(&find(window, "Image2"), Qt::LeftButton);
        EXPECT_EQ(window.geometry(), area);
    }
}

TEST(ToolWindows, ShowTheSelectionAndUndoFromTheHistory)
{
    DesigningEditor editor;
    editor.open();
    editor.state().UpdateSelection({10, 40, 1200, 30});
    EXPECT_EQ(find(awaitWindow("ToolXY"), "Label4").property("text"),
              "Selection:\n010 X 040         1200 X 030");
    EXPECT_THAT(cutOffCaptions(awaitWindow("ToolXY")), IsEmpty());

    for (int step = 0; step < 4; ++step)
        editor.choose("mnuFilter(0)");
    click(awaitWindow("ToolRedo"), "Image1(2)");
    EXPECT_EQ(editor.state().UndoDepth(), 1);
}

TEST(ToolWindows, ComeAndGoWithTheirMenuTheShellAndTheEditor)
{
    const DesigningEditor editor;
    QWidget& shell = *editor.window->window();
    const auto chooseFromMenuOf = [](const QString& window, const QString& item) {
        click(awaitWindow(window), "Image4");
        QWidget& menu = awaitWindow("mnuTool");
        menu.close();
        choose(menu, item);
    };
    chooseFromMenuOf("ToolXY", "mnuCloseMe");
    chooseFromMenuOf("ToolRedo", "mnuCloseMe");
    EXPECT_THAT(shownTools(), ElementsAre("ToolZoom"));
    chooseFromMenuOf("ToolZoom", "mnuHistory1");
    EXPECT_THAT(shownTools(), ElementsAre("ToolRedo", "ToolZoom"));

    QWidget& magnifier = awaitWindow("ToolZoom");
    magnifier.showMinimized(); // As a window manager does to the windows of a shell that it minimises.
    shell.showMinimized();
    EXPECT_THAT(shownTools(), IsEmpty());
    shell.showNormal();
    EXPECT_FALSE(magnifier.isMinimized());
    EXPECT_THAT(shownTools(), ElementsAre("ToolRedo", "ToolXY", "ToolZoom"));

    click(*editor.window, "IBg1");
    shell.showMinimized();
    shell.showNormal();
    EXPECT_THAT(shownTools(), IsEmpty());

    click(*editor.window, "IBd1");
    editor.window->close();
    EXPECT_THAT(shownTools(), IsEmpty());
}

TEST(Magnifier, CopiesWholeCellsAroundThePointer)
{
    const std::pair<float, picture_editor::Magnification> cases[] = {
        {2, {{-66, -39, 133, 80}, {266, 160}}},         {1, {{-132, -79, 265, 159}, {265, 159}}},
        {0.25F, {{-530, -318, 1060, 636}, {265, 159}}}, {0.3F, {{-441, -264, 884, 530}, {264, 158}}},
        {1.3F, {{-101, -61, 204, 123}, {264, 159}}},
    };
    for (const auto& [zoom, expected] : cases)
        EXPECT_EQ(picture_editor::magnify({0, 0}, {265, 159}, zoom), expected) << zoom;
}

TEST(Magnifier, DrawsItsDottedGridFromThreeHundredPercent)
{
    const DesigningEditor editor;
    auto& zoom = find<QScrollBar>(*editor.window, "hsbZoom");
    const auto view = [&] { return editor.control("picZoom").grab().toImage(); };
    const QImage plain = view();
    click(*editor.window, "chkGrid");
    zoom.setValue(299);
    EXPECT_EQ(view(), plain);

    zoom.setValue(300);
    const QImage grid = view();
    EXPECT_EQ(grid.pixel(264, 2), qRgb(128, 128, 128));
    EXPECT_EQ(grid.pixel(2, 3), qRgb(192, 192, 192));
    EXPECT_EQ(grid.pixel(2, 2), plain.pixel(2, 2));
}

TEST(Magnifier, TakesTypedDigitsWithinItsRange)
{
    const DesigningEditor editor;
    auto& box = find<QLineEdit>(*editor.window, "txtZoom");
    box.activateWindow();
    ASSERT_TRUE(eventually([&] { return editor.control("picZoom").hasFocus(); }));

    const std::pair<const char*, int> cases[] = {{"350", 350}, {"\b", 25},     {"5000", 1000}, {"24", 25},
                                                 {"0", 25},    {"1x2%5", 125}, {"01509", 150}};
    for (const auto& [keys, percent] : cases) {
        box.setFocus();
        QTest::keyClicks(&box, keys);
        editor.control("picZoom").setFocus();
        EXPECT_EQ(box.text(), QString::number(percent) + '%');
        EXPECT_EQ(find<QScrollBar>(*editor.window, "hsbZoom").value(), percent);
    }

    box.setFocus();
    QTest::keyClicks(&box, "7\r");
    EXPECT_EQ(box.selectedText(), "25");

    editor.control("picZoom").setFocus();
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_TRUE(eventually([&] { return box.selectedText() == "25"; }));
}

TEST(Magnifier, KeepsItsSettingsInTheProgramsIniFile)
{
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"", "[Settings]\nZoom=200\nGrid=False\n"},
        {"[Settings]\nZoom=25\nGrid=TRUE\n[Other]\nA=1\n", "[Settings]\nZoom=25\nGrid=True\n[Other]\nA=1\n"},
        {"[Settings]\nZoom=1001\nGrid=1\n", "[Settings]\nZoom=200\nGrid=False\n"},
        {"[Settings]\nZoom=big\n", "[Settings]\nZoom=200\nGrid=False\n"},
    };
    for (const auto& [stored, saved] : cases) {
        writeFile(settingsFile(), stored);
        {
            const RunningEditor editor;
            EXPECT_TRUE(saved.contains("Zoom=" + editor.text("txtZoom").chopped(1).toUtf8() + '\n'));
        }
        EXPECT_EQ(readFile(settingsFile()), saved);
    }
}

} // namespace
