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
