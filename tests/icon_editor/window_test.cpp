// The icon editor's window inside a real shell.

#include "icon_editor/drawings.h"
#include "icon_editor/icon_editor.h"
#include "icon_editor/model/expanded_view.h"
#include "icon_editor/model/icon_document.h"
#include "icon_editor/widgets/pixel_box.h"
#include "icon_editor/window/looks.h"
#include "platform/folders.h"
#include "platform/settings.h"
#include "shell/shell_window.h"
#include "shell/suite.h"
#include "support/held_input.h"
#include "support/widgets.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace icon_editor;
using namespace support;

struct IconWindow : testing::Test {
    explicit IconWindow(const QString& commandLine = "qm")
        : suite(commandLine, {.picture = {}, .icon = start}, {})
    {
    }

    void open(const QString& language = "EN")
    {
        platform::savePreference("Lang", language);
        platform::savePreferenceFlag("IcoLink", true);
        suite.session().readSettings();
        suite.StartIconMode();
        form = &awaitWindow("Form1");
    }

    void openOn(const QString& picture)
    {
        open();
        icon().replace(drawn(picture), {});
    }

    IconDocument& icon() { return *suite.findChild<IconDocument*>(); }
    QString shown() { return written(find<PixelBox>(*form, "picReal").picture()); }
    bool enabled(const QString& name) { return find(*form, name).isEnabled(); }

    void clickAt(const QString& name, QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(&find(*form, name), button, {}, point);
    }

    void drag(QPoint from, QPoint to)
    {
        QWidget* view = &find(*form, "picContainer");
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    }

    /// Through the window, so that the mouse enters and leaves the controls on its way.
    void moveMouse(const QString& name, QPoint point)
    {
        QTest::mouseMove(form->window()->windowHandle(), find(*form, name).mapTo(form->window(), point));
    }

    shell::Suite suite;
    QWidget* form = nullptr;
    User user;
};

TEST_F(IconWindow, OpensBehindItsSplashInEitherLanguageAndKeepsItsHistory)
{
    for (const auto& [language, caption] : {std::pair("EN", "Effects"), std::pair("SC", "效果")}) {
        open(language);
        EXPECT_EQ(form->size(), QSize(612, 513));
        EXPECT_EQ(find<QLabel>(*form, "Label7").text(), caption);
        EXPECT_EQ(cutOffCaptions(*form), QStringList());
        EXPECT_EQ(enabled("keyUndo"), language == QString("SC"));
        EXPECT_TRUE(eventually([] { return !shownWindow("FGLLogo"); }));
        choose(*form, "mnuExit");
        awaitWindow("FWel");
    }
}

TEST_F(IconWindow, MenuItemsShowTheWordingsGivenForThem)
{
    // Item, English, Chinese; the help menu's second item and the tool program's items stay English.
    const struct {
        const char* item;
        const char* english;
        const char* chinese;
    } wordings[] = {
        {"mnuFile", "&File", "文件(&F)"},
        {"mnuNew", "&New", "新建(&N)"},
        {"mnuOpen", "&Open Existing Icon or Image File", "打开(&O)"},
        {"mnuSave", "&Save As", "保存(&S)"},
        {"mnuExit", "&Exit", "退出(&E)"},
        {"MnuEdit", "&Edit", "编辑(&E)"},
        {"MnuEditOpts(0)", "&Undo", "撤消(&U)"},
        {"MnuEditOpts(1)", "&Redo", "重复(&R)"},
        {"MnuEditOpts(3)", "Cu&t", "剪切(&X)"},
        {"MnuEditOpts(4)", "&Copy", "复制(&C)"},
        {"MnuEditOpts(5)", "&Paste", "粘贴(&V)"},
        {"MnuEditOpts(7)", "&Delete", "删除(&D)"},
        {"MnuEditOpts(8)", "C&lear Clipboard", "清空剪贴板(&B)"},
        {"MnuEditOpts(9)", "C&ancel Select", "取消选择(&S)"},
        {"mnuOther", "&Other Options", "工具(&T)"},
        {"mnuExtract", "&Extract Icon from a file", "加载任何一个文件的图标(&E)"},
        {"mnuAni", "Create &Animated Cursor", "建立动画光标(&A)"},
        {"nmuAni", "&View .ani File", "查看 .ani 文件(&V)"},
        {"mnuChgPix", "&Change Pixel to Transparent", "更改为透明图标(&C)"},
        {"mnuAssoc", "A&ssociate program with ico files", ".ico 文件关联(&A)"},
        {"nmuEffects", "E&ffects", "效果(&E)"},
        {"mnuHorz", "Flip &Horizonally(Mirror)", "水平翻转(&H)"},
        {"mnuVert", "Flip &Vertically", "垂直翻转(&V)"},
        {"mnuRotateRight", "Rotate 90 Degrees Right", "顺时针旋转90度(&R)"},
        {"mnuRotateLeft", "Rotate 90 Degrees &Left", "逆时针旋转90度(&L)"},
        {"mnuAbout2", "&Help", "帮助(&H)"},
        {"mnuAbout", "About", "关于"},
        {"mnuThx", "Thanks to", "Thanks to"},
        {"mnuPopCut", "Cu&t", "剪切(&X)"},
        {"mnuPopCopy", "&Copy", "复制(&C)"},
        {"mnuPopPaste", "&Paste", "粘贴(&V)"},
        {"mnuPopDelete", "&Delete", "删除(&D)"},
        {"mnuPopCancel", "C&ancel Select", "取消选择(&S)"},
        {"mnuQGC", "Glyphswap", "Glyphswap"},
        {"mnuclrs", "Tintwick", "Tintwick"},
        {"mnuMore", "More...", "More..."},
        {"keyOpen1", "Open Existing Icon or Image File (.ico.cur.bmp.gif.jpg.wmf)",
         "打开一个图标文件(.ico.cur.bmp.gif.jpg.wmf)"},
        {"keyOpen2", "&Extract Icon from a file", "加载任何一个文件的图标"},
        {"keyQK2", "Tintwick", "Tintwick"},
        {"keyMore", "More...", "More..."},
    };
    for (const char* language : {"EN", "SC"}) {
        open(language);
        for (const auto& row : wordings) {
            const QString wording = QString(language) == "EN" ? row.english : row.chinese;
            EXPECT_EQ(find<QAction>(*form, row.item).text(), wording) << row.item << ' ' << language;
        }
        choose(*form, "mnuExit");
        awaitWindow("FWel");
    }
}

TEST_F(IconWindow, EffectsMoveThePixelsAndClosingThenAsks)
{
    open();
    const std::pair<const char*, QPoint> cases[] = {
        {"mnuRotateLeft", {1, 31}}, {"mnuRotateRight", {30, 0}}, {"mnuHorz", {31, 1}}, {"mnuVert", {0, 30}}};
    for (const auto& [item, place] : cases) {
        icon().replace(drawn(". K"), {});
        choose(*form, item);
        EXPECT_EQ(icon().canvas(), withPiece(emptyCanvas(), drawn("K"), place)) << item;
        EXPECT_TRUE(icon().isModified());
    }

    user.answers().answers(QMessageBox::Cancel).answers(QMessageBox::Yes).cancels();
    choose(*form, "mnuChgPix");
    EXPECT_FALSE(form->close());
    EXPECT_FALSE(form->close());
    user.answers(QMessageBox::No);
    EXPECT_TRUE(form->close());
}

TEST_F(IconWindow, TheClipboardCommandsFollowTheSelection)
{
    openOn("KRY");
    click(*form, "cmdRegion");
    EXPECT_FALSE(enabled("keyCut"));
    drag({15, 5}, {25, 6});
    click(*form, "keyCopy");
    EXPECT_EQ(written(QApplication::clipboard()->image()), "RY");
    EXPECT_FALSE(icon().isModified());

    drag({5, 5}, {6, 6});
    clickAt("picMove", {5, 5}, Qt::RightButton);
    awaitWindow("mnuPopUp").close();
    choose(*form, "mnuPopDelete");
    EXPECT_EQ(shown(), ".RY");
    EXPECT_EQ(written(QApplication::clipboard()->image()), "RY");

    QImage foreign = drawn("KK").convertToFormat(QImage::Format_ARGB32);
    foreign.setPixel(1, 0, 0);
    QApplication::clipboard()->setImage(foreign);
    click(*form, "keyPaste");
    EXPECT_FALSE(enabled("keyCut") || enabled("keyCopy") || enabled("keyDel"));
    EXPECT_TRUE(enabled("keyCS"));
    drag({5, 5}, {5, 5});
    EXPECT_EQ(shown(), "KRY");

    choose(*form, "MnuEditOpts(8)");
    EXPECT_FALSE(enabled("keyPaste"));
}

TEST_F(IconWindow, ALargePasteBecomesAPieceThroughAnImportThatEndsWithTheWindow)
{
    openOn("K");
    click(*form, "cmdRegion");
    drag({5, 5}, {6, 6});
    QApplication::clipboard()->setImage(drawn("KKK KRY KYR").copy(0, 0, 40, 40));
    click(*form, "keyPaste");
    QWidget* picture = &find(awaitWindow("frmScroll"), "picInner");
    for (const char* command : {"keyCut", "keyCopy", "keyDel", "keyCS"})
        EXPECT_FALSE(enabled(command)) << command;
    QTest::mousePress(picture, Qt::LeftButton, {}, {1, 1});
    QTest::mouseRelease(picture, Qt::LeftButton, {}, {3, 3});
    click(awaitWindow("frmSelect"), "Command1");
    drag({5, 5}, {15, 5});
    EXPECT_EQ(shown(), "KRY .YR");

    click(*form, "keyPaste");
    awaitWindow("frmScroll");
    user.answers(QMessageBox::No);
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(shownWindow("frmScroll") || shownWindow("frmSelect"));
}

TEST_F(IconWindow, ALargePasteWhoseImportIsClosedLeavesTheRegionToolAsItWas)
{
    openOn("K");
    QApplication::clipboard()->setImage(drawn("KKK KRY KYR").copy(0, 0, 50, 40));
    click(*form, "keyPaste");
    awaitWindow("frmScroll").close();
    EXPECT_FALSE(shownWindow("frmScroll") || shownWindow("frmSelect"));

    drag({5, 5}, {15, 5});
    EXPECT_TRUE(enabled("keyCut")) << "the first drag selects";
    EXPECT_FALSE(enabled("keyUndo")) << "and pushes nothing";
    EXPECT_EQ(shown(), "K");
}

TEST_F(IconWindow, OpeningALargePictureEmptiesTheIconAndPutsUndoAwayUntilItsImportIsClosed)
{
    openOn("K");
    clickAt("picContainer", {15, 5});
    ASSERT_TRUE(enabled("keyUndo"));
    const QString path = homePath("large.bmp");
    drawn("YYY YYY").scaled(40, 40).save(path);
    user.answers(QMessageBox::No).choosesFile(path);
    choose(*form, "mnuOpen");
    awaitWindow("frmScroll");
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(enabled("keyUndo"));
    EXPECT_TRUE(form->findChild<QAction*>("MnuEditOpts(0)")->isEnabled()) << "the entries stay for the menu";

    awaitWindow("frmSelect").close();
    EXPECT_EQ(shown(), "KR");
    EXPECT_FALSE(enabled("keyUndo"));
    EXPECT_EQ(icon().path(), "");
}

TEST_F(IconWindow, TheReadoutsStayUntilTheMouseMovesOverTheBareWindow)
{
    open();
    const QPoint bare(30, 400);
    ASSERT_EQ(find(*form, "backdrop").childAt(bare), nullptr);
    const auto readouts = [this] {
        return find<QLabel>(*form, "lblMsePos").text() + "|" + find<QLabel>(*form, "lblRGB").text();
    };
    for (const char* box : {"picContainer", "pic16Color"}) {
        moveMouse(box, {15, 25});
        const QString reading = readouts();
        EXPECT_NE(reading, "|") << box;
        for (const char* other : {"Label3", "Label2", "readouts"}) {
            moveMouse(other, {3, 3});
            EXPECT_EQ(readouts(), reading) << box << " then " << other;
        }
        moveMouse("backdrop", bare);
        EXPECT_EQ(readouts(), "|") << box;
    }
}

TEST_F(IconWindow, ColoursComeFromThePalettesAndTheDialog)
{
    openOn("KKK");
    clickAt("picBasic", {136, 100}, Qt::RightButton);
    clickAt("picContainer", {5, 5}, Qt::RightButton);
    EXPECT_EQ(icon().canvas().pixel(0, 0), qRgb(18, 201, 55));

    click(*form, "cmdErase");
    user.choosesColour(QColor(transparentColour));
    click(*form, "PicMseColor");
    clickAt("picContainer", {15, 5});
    EXPECT_EQ(icon().canvas().pixel(1, 0), qRgb(196, 196, 196));

    clickAt("pic16Color", {28, 28});
    drag({25, 5}, {26, 15});
    drag({25, 15}, {27, 15});
    EXPECT_EQ(find<QLabel>(*form, "lblRGB").text(), "R 0 G 0 B 255   -   16711680");
    EXPECT_EQ(find<QLabel>(*form, "lblMsePos").text(), "Mouse (X,Y) is 3,2");

    user.answers().answers();
    choose(*form, "mnuChgPix");
    click(*form, "picBasic");
    EXPECT_EQ(user.messages().back().text, "Click on pixel in Expanded View");
}

TEST_F(IconWindow, TheTextDialogRemembersItsTextUntilItsCloseBoxIsUsed)
{
    openOn(".");
    click(*form, "cmdText");
    const auto use = [this](const QString& opensWith, const QString& button) {
        user.works("Form4", [=](QWidget& dialog) {
            EXPECT_EQ(find<QLineEdit>(dialog, "Text1").text(), opensWith);
            find<QLineEdit>(dialog, "Text1").setText("Hi");
            button.isEmpty() ? void(dialog.close()) : click(dialog, button);
        });
        clickAt("picContainer", {55, 55});
    };
    use("Text", "cmdCancel");
    use("Hi", {});
    EXPECT_EQ(shown(), "");
    use("Text", "cmdOK");
    EXPECT_TRUE(shown().contains('R'));
}

TEST_F(IconWindow, AnyMouseButtonPopsUpTheMenuButtons)
{
    open();
    for (const auto& [button, menu] :
         {std::pair("B1", "ms1"), {"b2", "nmuEffects"}, {"PluginCMD", "mnuPT"}}) {
        for (const Qt::MouseButton mouse : {Qt::LeftButton, Qt::RightButton}) {
            clickAt(button, {9, 9}, mouse);
            awaitWindow(menu).close();
        }
    }
}

TEST_F(IconWindow, AnAccessKeyThatTwoMenusShareAlwaysOpensTheFirst)
{
    open();
    for (int time = 0; time < 2; ++time) {
        form->window()->activateWindow();
        ASSERT_TRUE(eventually([&] { return form->isActiveWindow(); }));
        QTest::keyClick(form, Qt::Key_F, Qt::AltModifier);
        awaitWindow("mnuFile").close();
    }
}

TEST_F(IconWindow, OpensAtOnceWithoutItsSplashPictureAndStartsTheOutsideTools)
{
    QFile::remove(platform::programFile("GLlogo.skin"));
    user.answers();
    open();
    EXPECT_EQ(user.messages().back().text, "Cannot find the Logo File!");
    EXPECT_TRUE(eventually([] { return !shownWindow("FGLLogo"); }));

    const QString tools = platform::programFile("plugin.exe");
    writeStandIn(tools);
    click(*form, "keyPlugin");
    EXPECT_TRUE(eventually([&] { return startsOf(tools).join("").endsWith("|qk"); }));
}

TEST_F(IconWindow, TheHandShowsStrictlyInsideAPastedPiecesFrame)
{
    openOn("K");
    QApplication::clipboard()->setImage(drawn("R"));
    click(*form, "keyPaste");
    // The frame is 14 pixels square at the view's corner.
    const std::pair<QPoint, bool> cases[] = {
        {{13, 13}, true}, {{1, 1}, true}, {{14, 5}, false}, {{5, 14}, false}, {{0, 5}, false}};
    for (const auto& [point, onPiece] : cases) {
        QTest::mouseMove(&find(*form, "picContainer"), point);
        EXPECT_EQ(find(*form, "picContainer").cursor().hotSpot(),
                  cursorOf(onPiece ? Pointer::picHand : Pointer::picPencil).hotSpot())
            << point.x() << ',' << point.y();
    }
}

TEST_F(IconWindow, APinkPieceOnTheFirstPixelTurnsTheGridPinkUntilTheViewIsCleared)
{
    openOn("K");
    const auto gridIs = [this](QRgb grid, QColor frame) {
        return find<PixelBox>(*form, "picContainer").picture().pixel(160, 10) == grid &&
               find(*form, "picRealFrame").palette().color(QPalette::Window) == frame;
    };
    QImage pink(1, 1, QImage::Format_RGB32);
    pink.fill(pinkGridColour);
    QApplication::clipboard()->setImage(pink);
    click(*form, "keyPaste");
    EXPECT_TRUE(gridIs(gridColour, Qt::black));

    choose(*form, "mnuRotateRight");
    EXPECT_TRUE(gridIs(pinkGridColour, Qt::white));
    choose(*form, "mnuRotateLeft");
    EXPECT_TRUE(gridIs(pinkGridColour, Qt::white));
    QTest::mouseMove(&find(*form, "picContainer"), {160, 155});
    EXPECT_EQ(find<QLabel>(*form, "lblRGB").text(), "R 255 G 192 B 255   -   16761087");

    // The piece leaves the corner, over the view as it was before it came.
    QWidget* view = &find(*form, "picContainer");
    QTest::mousePress(view, Qt::LeftButton, {}, {5, 5});
    QTest::mouseMove(view, {25, 5});
    EXPECT_TRUE(gridIs(gridColour, Qt::black));
    QTest::mouseMove(view, {5, 5});
    choose(*form, "mnuRotateRight");
    EXPECT_TRUE(gridIs(pinkGridColour, Qt::white));
    QTest::mouseRelease(view, Qt::LeftButton, {}, {5, 5});
    EXPECT_TRUE(gridIs(gridColour, Qt::black));
}

TEST_F(IconWindow, TheFontDialogOpensOnTheFaceInUseAndChangesNothingUntouched)
{
    openOn(".");
    click(*form, "cmdText");
    user.works("Form4", [this](QWidget& dialog) {
        auto& text = find<QLineEdit>(dialog, "Text1");
        const QFont before = text.font();
        // Qt leaves its font dialog without a name.
        user.works({}, [&](QWidget& fonts) {
            const QFont shown = static_cast<QFontDialog&>(fonts).currentFont();
            EXPECT_EQ(shown.family(), QFontInfo(before).family());
            EXPECT_EQ(shown.styleName(), QFontInfo(before).styleName());
            EXPECT_EQ(shown.pointSize(), before.pointSize());
            static_cast<QDialog&>(fonts).accept();
        });
        click(dialog, "cmdFont");
        EXPECT_EQ(text.font(), before);
        EXPECT_EQ(text.font().family(), "Tahoma");
        click(dialog, "cmdCancel");
    });
    clickAt("picContainer", {55, 55});
}

TEST_F(IconWindow, ASkinButtonStaysLitUntilTheMouseMovesOverTheBareWindow)
{
    open();
    for (const auto& [button, hover] : {std::pair("B1", "Bmove"), {"b2", "Bmove2"}}) {
        moveMouse(button, {9, 9});
        EXPECT_TRUE(find(*form, hover).isVisible()) << button;
        for (const char* other : {"picContainer", "Label2"}) {
            moveMouse(other, {5, 5});
            EXPECT_TRUE(find(*form, hover).isVisible()) << button << " over " << other;
        }
        const QPoint bare(30, 400);
        ASSERT_EQ(find(*form, "backdrop").childAt(bare), nullptr);
        moveMouse("backdrop", bare);
        EXPECT_FALSE(find(*form, hover).isVisible()) << button;
    }
}

TEST_F(IconWindow, ClosingWhileAFileIsReadClosesOnceThePictureIsIn)
{
    open();
    const QString path = homePath("a.bmp");
    drawn("R").save(path);
    user.choosesFile(path);
    QPointer<QWidget> window = form;
    QTimer closing;
    closing.callOnTimeout([&] {
        if (window && !QApplication::activeModalWidget())
            window->close();
    });
    closing.start(0);
    choose(*form, "mnuOpen");
    EXPECT_TRUE(window);
    EXPECT_EQ(written(icon().canvas()), "R");
    EXPECT_TRUE(eventually([&] { return !window; }));
}

TEST_F(IconWindow, ACloseOfTheShellDuringAFailedReadComesAfterItsReportAndAsksOnce)
{
    openOn("R");
    icon().commit(drawn("K"));
    const QString broken = writeFile(homePath("broken.bmp"), "BM");
    HeldDecodes held;
    held.during([&] { askToClose(suite.shellWindow().windowHandle()); });
    QPointer<QWidget> window = form;
    user.answers(QMessageBox::No).choosesFile(broken).answers().answers(QMessageBox::No);
    choose(*form, "mnuOpen");
    EXPECT_TRUE(eventually([&] { return user.isDone() && !window; }));
    QStringList asked;
    for (const Message& message : user.messages())
        asked << message.title;
    EXPECT_EQ(asked, QStringList({"Save As", "Error", "File Not Saved"}));
    EXPECT_FALSE(suite.shellWindow().isVisible());
}

struct IconWindowOnAText : IconWindow {
    IconWindowOnAText() : IconWindow(writeFile(homePath("notes.txt"), "notes")) {}
};

TEST_F(IconWindowOnAText, OffersNoUndoOverTheDesktopsIconUntilTheNextEdit)
{
    open();
    EXPECT_EQ(icon().path(), homePath("notes.txt"));
    EXPECT_FALSE(enabled("keyUndo"));
    clickAt("picContainer", {5, 5});
    EXPECT_TRUE(enabled("keyUndo"));
}

} // namespace
