// The mode tabs, the invitation and the design panel.

#include "controls/image.h"
#include "controls/layout.h"
#include "effects/patterns/effect_catalogue.h"
#include "picture_editor/running_editor.h"
#include "platform/settings.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using namespace support;
using controls::indexed;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

constexpr int categories = 7;

bool isShown(const RunningEditor& editor, const QString& name)
{
    return editor.control(name).isVisible();
}

/// The controls in sight whose whole name matches.
QList<QWidget*> shown(const RunningEditor& editor, const QString& pattern)
{
    auto found = editor.control("FrDS").findChildren<QWidget*>(QRegularExpression('^' + pattern + '$'));
    found.removeIf([](const QWidget* control) { return !control->isVisible(); });
    return found;
}

/// Opens a picture, and turns to every page of every category as a user would.
void forEachPage(RunningEditor& editor, const std::function<void()>& look)
{
    editor.open();
    click(*editor.window, "IBd1");
    for (int category = 0; category < categories; ++category) {
        click(*editor.window, indexed("Command2", category));
        for (;;) {
            look();
            const QList<QWidget*> next = shown(editor, R"(Command\d?[02468])");
            if (next.isEmpty() || !next.front()->isEnabled())
                break;
            click(*editor.window, next.front()->objectName());
        }
        click(*editor.window, "CmdBack");
    }
}

void expectChangeAndUndo(RunningEditor& editor, const std::function<void()>& command)
{
    command();
    EXPECT_NE(editor.state().picture(), testPicture());
    EXPECT_EQ(editor.state().UndoDepth(), 1);
    editor.choose("Cancel1");
    EXPECT_EQ(editor.state().picture(), testPicture());
}

TEST(DesignPanel, EveryTileDoesWhatTheMenuItemOfItsCaptionDoes)
{
    RunningEditor editor;
    QHash<QString, const effects::Effect*> byCaption;
    for (const effects::Effect& effect : effects::EffectCatalogue())
        byCaption[editor.window->menuItem(effect.item.text()).text()] = &effect;

    QSet<QString> captions;
    const auto work = [&](const QWidget* label) {
        const QString caption = label->property("text").toString();
        SCOPED_TRACE(qPrintable(caption));
        captions << caption;
        const auto clickTile = [&] { click(*editor.window, label->objectName()); };
        const effects::Effect* effect = byCaption.value(caption);
        if (effect && effect->dialog == effects::Dialog::None) {
            expectChangeAndUndo(editor, clickTile);
        } else if (effect) {
            editor.user.cancels();
            clickTile();
            EXPECT_TRUE(editor.user.isDone());
        } else {
            clickTile();
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                EXPECT_EQ(menu->title(), caption);
                menu->close();
            }
        }
    };
    forEachPage(editor, [&] {
        std::ranges::for_each(shown(editor, R"(LabT1\([1-9]\d?\))"), work);
        std::ranges::for_each(shown(editor, "Leffect.*"), work);
        for (const QWidget* close : shown(editor, "CmdCloseTol.*"))
            click(*editor.window, close->objectName());
    });
    EXPECT_EQ(captions.size(), 79 + 8);
}

TEST(DesignPanel, EveryTileHasASampleOfItsOwnAndRoomForItsCaption)
{
    for (const char* language : {"EN", "SC"}) {
        RunningEditor editor(language);
        QList<QImage> samples;
        forEachPage(editor, [&] {
            for (QWidget* tile : shown(editor, R"(SelectTool\((3|14)\))"))
                click(*editor.window, tile->objectName());
            EXPECT_THAT(cutOffCaptions(editor.control("FrDS")), IsEmpty());
            for (const QWidget* close : shown(editor, "CmdCloseTol.*"))
                click(*editor.window, close->objectName());
        });
        for (int tile = 0; tile <= 79; ++tile) {
            const QImage sample =
                find<controls::Image>(*editor.window, indexed("ImgT1", tile)).picture().toImage();
            EXPECT_FALSE(sample.isNull() || samples.contains(sample)) << "tile " << tile;
            samples << sample;
        }
    }
}

TEST(DesignPanel, SamplesLeaveTheEditorsRandomNumbersAlone)
{
    RunningEditor browsed;
    forEachPage(browsed, [] {});
    browsed.choose("mnuFilter(17)");
    effects::RandomSequence untouched;
    EXPECT_EQ(browsed.state().picture(),
              effects::findEffect(u"mnuFilter(17)")->appliedTo(testPicture(), {}, untouched));
}

/// Opens the category, and the page with the given next button, on a picture that the start guide then
/// takes away.
void leaveOpenWithNoPicture(RunningEditor& editor, const QString& category, const QString& nextButton = {})
{
    editor.open();
    click(*editor.window, "IBd1");
    click(*editor.window, category);
    if (!nextButton.isEmpty())
        click(*editor.window, nextButton);
    editor.user.answers(QMessageBox::No).works("SProject", [](QWidget& guide) { click(guide, "Command3"); });
    editor.choose("mnuFiles(5)");
    ASSERT_TRUE(editor.user.isDone());
    ASSERT_FALSE(editor.window->hasPicture());
}

TEST(DesignPanel, NeedsAPictureToOpenACategoryAndKeepsOneLeftOpenWithout)
{
    RunningEditor editor;
    click(*editor.window, "IBd1");
    editor.user.cancels();
    click(*editor.window, "Command2(5)");
    EXPECT_FALSE(isShown(editor, "CmdBack"));

    editor.user.choosesFile(pictureFile("sea.bmp"));
    click(*editor.window, "Command2(5)");
    EXPECT_TRUE(isShown(editor, "ToolFunc(6)"));
    EXPECT_FALSE(isShown(editor, "Command2(5)"));
    EXPECT_EQ(editor.text("ToolName"), "Color");

    click(*editor.window, "CmdBack");
    click(*editor.window, "Command2(0)");

    // The start guide takes the picture away, and the category left open goes on working.
    editor.user.answers(QMessageBox::No).works("SProject", [](QWidget& guide) { click(guide, "Command3"); });
    editor.choose("mnuFiles(5)");
    ASSERT_TRUE(editor.user.isDone());
    ASSERT_FALSE(editor.window->hasPicture());
    ASSERT_TRUE(isShown(editor, "ToolFunc(0)"));
    for (const char* part : {"SelectTool(1)", "SelectTool(3)", "Command4"})
        EXPECT_TRUE(editor.control(part).isEnabled()) << part;
    click(*editor.window, "SelectTool(3)");
    EXPECT_TRUE(isShown(editor, "ToolF(0)"));
    click(*editor.window, "CmdCloseTol(0)");

    click(*editor.window, "Command4");
    EXPECT_TRUE(isShown(editor, "Tol1(1)"));
    click(*editor.window, "Command5");
    EXPECT_TRUE(isShown(editor, "Tol1(0)"));
}

// A tile on no picture would have nothing to work on: it asks for a picture as its category did, and runs on
// the one opened.
TEST(DesignPanel, ATileLeftOpenWithNoPictureRunsOnThePictureItAsksFor)
{
    const QString sea = pictureFile("sea.bmp");
    const struct {
        const char* tile;
        const char* category;
        const char* nextButton;
        std::function<void(User&)> answer;
        std::function<void(RunningEditor&)> check;
    } cases[] = {
        {"SelectTool(1)", "Command2(0)", "", [&](User& user) { user.choosesFile(sea); },
         [](RunningEditor& editor) {
             effects::RandomSequence untouched;
             EXPECT_EQ(editor.state().picture(),
                       effects::findEffect(u"mnuFilter(0)")->appliedTo(testPicture(), {}, untouched));
             EXPECT_EQ(editor.state().UndoDepth(), 1);
         }},
        {"LabT1(38)", "Command2(2)", "Command12",
         [&](User& user) {
             user.choosesFile(sea).works("FColorEn", [](QWidget& dialog) { click(dialog, "Command3"); });
         },
         [](RunningEditor& editor) { EXPECT_EQ(editor.state().picture(), testPicture()); }},
        {"SelectTool(48)", "Command2(2)", "Command12", [&](User& user) { user.choosesFile(sea); },
         [](RunningEditor& editor) {
             EXPECT_TRUE(editor.window->hasPicture());
             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
             ASSERT_TRUE(menu);
             EXPECT_EQ(menu->title(), "Add border");
             menu->close();
         }},
        {"Leffect(0)", "Command2(0)", "", [&](User& user) { user.choosesFile(sea); },
         [](RunningEditor& editor) {
             EXPECT_NE(editor.state().picture(), testPicture());
             EXPECT_EQ(editor.state().UndoDepth(), 1);
         }},
        {"SelectTool(1)", "Command2(0)", "", [](User& user) { user.cancels(); },
         [](RunningEditor& editor) {
             EXPECT_FALSE(editor.window->hasPicture());
             EXPECT_TRUE(isShown(editor, "ToolFunc(0)"));
             EXPECT_THAT(editor.user.messages(), ElementsAre(Field(&Message::title, "Save")));
         }},
    };
    for (const auto& [tile, category, nextButton, answer, check] : cases) {
        SCOPED_TRACE(tile);
        RunningEditor editor;
        leaveOpenWithNoPicture(editor, category, nextButton);
        if (QString(tile).startsWith("Leffect"))
            click(*editor.window, "SelectTool(3)");
        answer(editor.user);
        click(*editor.window, tile);
        EXPECT_TRUE(editor.user.isDone());
        check(editor);
    }
}

TEST(DesignPanel, ADoubleClickOnATileRunsItsEffectOnce)
{
    RunningEditor editor;
    editor.open();
    click(*editor.window, "IBd1");
    click(*editor.window, "Command2(0)");
    const QWidget& emboss = editor.control("SelectTool(1)");
    QWidget* top = editor.window->window();
    QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {}, emboss.mapTo(top, emboss.rect().center()));
    EXPECT_EQ(editor.state().UndoDepth(), 1);
    effects::RandomSequence untouched;
    EXPECT_EQ(editor.state().picture(),
              effects::findEffect(u"mnuFilter(0)")->appliedTo(testPicture(), {}, untouched));
}

TEST(DesignPanel, KeepsItsPageAndPopOutWhenItIsLeft)
{
    RunningEditor editor;
    editor.open();
    for (const char* step : {"IBd1", "Command2(0)", "ImgT1(0)", "Command4", "SelectTool(14)", "CmdBack",
                             "Command2(1)", "CmdBack", "Command2(0)", "IBg1"})
        click(*editor.window, step);
    EXPECT_FALSE(isShown(editor, "FrDS"));
    EXPECT_EQ(editor.state().UndoDepth(), 0);

    click(*editor.window, "IBd1");
    EXPECT_TRUE(isShown(editor, "Tol1(1)") && isShown(editor, "ToolF(1)"));
    EXPECT_FALSE(isShown(editor, "Tol1(0)") || isShown(editor, "ToolFunc(1)"));
    click(*editor.window, "CmdCloseTol(1)");
    click(*editor.window, "Command5");
    EXPECT_TRUE(isShown(editor, "Tol1(0)"));

    editor.choose("mnuSelLang(1)");
    EXPECT_EQ(editor.text("ToolName"), "一般滤镜");
}

TEST(Invitation, GoesWithAClickOrWithTimeAndLeadsIntoDesignMode)
{
    using Ending = void (*)(RunningEditor&);
    const std::pair<Ending, bool> endings[] = {
        {[](RunningEditor& editor) { click(*editor.window, "Image5"); }, false},
        {[](RunningEditor& editor) { click(*editor.window, "Label9"); }, true},
        {[](RunningEditor& editor) { click(*editor.window, "Label11"); }, true},
        {[](RunningEditor& editor) {
             find<QTimer>(*editor.window, "Timer4").setInterval(0);
             editor.window->finishLoading();
         },
         false},
        {[](RunningEditor& editor) {
             platform::savePreferenceFlag("DesignModel", true);
             editor.window->finishLoading();
         },
         true},
    };
    platform::savePreferenceFlag("Way", true);
    for (const auto& [end, entersDesignMode] : endings) {
        RunningEditor editor;
        EXPECT_TRUE(isShown(editor, "Shape2"));
        end(editor);
        EXPECT_TRUE(eventually([&] { return !isShown(editor, "Shape2"); }));
        for (const char* part : {"FrDS", "IBd3", "ToolXY", "ToolRedo", "ToolZoom"})
            EXPECT_EQ(isShown(editor, part), entersDesignMode) << part;
    }
}

} // namespace
