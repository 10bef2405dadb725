// The shell window, its menus, the welcome screen and the tray icon, as editors come and go.

#include "platform/folders.h"
#include "shell/running_suite.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using namespace support;
using platform::programFile;
using platform::programFolder;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Shell : public testing::Test, protected RunningSuite {
protected:
    QStringList menuBar() const
    {
        QStringList captions;
        for (const QAction* menu : window.menuBar()->actions())
            captions << menu->text();
        return captions;
    }

    QSystemTrayIcon* trayIcon() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return suite.findChild<QSystemTrayIcon*>("frmTray");
    }

    static PlainEditor& editor(const QString& name) { return static_cast<PlainEditor&>(awaitWindow(name)); }

    shell::FWhole& window = suite.shellWindow();
};

TEST_F(Shell, ShowsTheActiveEditorsMenusAndTheWelcomeScreenAfterTheLastOne)
{
    EXPECT_FALSE(welcome().close());
    click(welcome(), "Command2(0)");
    EXPECT_FALSE(shownWindow("FWel"));
    EXPECT_FALSE(find<QAction>(window, "mQV").isEnabled());
    EXPECT_THAT(menuBar(), ElementsAre("picture menu"));

    choose(window, "mQM");
    EXPECT_THAT(menuBar(), ElementsAre("icon menu"));
    editor("icon").close();
    EXPECT_THAT(menuBar(), ElementsAre("picture menu"));
    EXPECT_FALSE(shownWindow("FWel"));

    editor("picture").close();
    EXPECT_TRUE(shownWindow("FWel"));
    EXPECT_TRUE(find<QAction>(window, "mQV").isEnabled());
    EXPECT_THAT(menuBar(), ElementsAre("&Kelvatro", "&Function"));
    EXPECT_FALSE(trayIcon());
}

// The editor left in front takes the keyboard at once, as if the user had clicked into it.
TEST_F(Shell, TheEditorLeftInFrontIsActiveWithItsMenusAndShortcuts)
{
    const auto leaves = [&](const char* name, const std::function<void(QWidget&)>& leave) {
        SCOPED_TRACE(name);
        choose(window, "mQV");
        choose(window, "mQM");
        int opened = 0;
        QAction* open = find<QMenu>(editor("picture"), "menu").addAction("Open");
        open->setShortcut(QKeySequence("Ctrl+O"));
        QObject::connect(open, &QAction::triggered, [&opened] { ++opened; });

        leave(editor("icon"));
        auto* area = static_cast<QMdiArea*>(window.centralWidget());
        EXPECT_EQ(area->activeSubWindow(), &editor("picture"));
        EXPECT_THAT(menuBar(), ElementsAre("picture menu"));
        QWidget* typedInto = QApplication::focusWidget();
        ASSERT_TRUE(typedInto &&
                    (typedInto == &editor("picture") || editor("picture").isAncestorOf(typedInto)));
        QTest::keyClick(typedInto, Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(opened, 1);

        if (shownWindow("icon"))
            editor("icon").close();
        editor("picture").close();
    };
    QApplication::setActiveWindow(&window);
    leaves("closed", [](QWidget& icon) { icon.close(); });
    leaves("hidden", [](QWidget& icon) { icon.hide(); });
}

TEST_F(Shell, OneEditorsRefusalKeepsEveryWindowOpen)
{
    choose(window, "mQV");
    choose(window, "mQM");
    editor("icon").mayClose = false;
    choose(window, "mExit");
    EXPECT_TRUE(shownWindow("picture") && shownWindow("icon") && !finished);

    editor("icon").mayClose = true;
    choose(window, "mExit");
    EXPECT_TRUE(finished);
    EXPECT_FALSE(trayIcon());
}

TEST_F(Shell, TheTrayIconBringsBackAWelcomeScreenThatKnowsTheOpenEditor)
{
    click(welcome(), "Command2(0)");
    ASSERT_TRUE(trayIcon());
    EXPECT_EQ(trayIcon()->toolTip(), "Lumquist\nVersion: 1.0");

    choose(*trayIcon()->contextMenu(), "mnuREL");
    QWidget& restored = awaitWindow("FWel");
    EXPECT_FALSE(trayIcon());
    EXPECT_FALSE(find(restored, "Command2(0)").isEnabled());
    EXPECT_TRUE(find(restored, "Command2(1)").isEnabled());

    platform::savePreference("TrayIcon", "1");
    EXPECT_TRUE(restored.close());
    EXPECT_FALSE(trayIcon());
}

TEST_F(Shell, TheLastEditorToCloseCanBeStartedAgainFromARestoredWelcomeScreen)
{
    choose(window, "mQV");
    welcome();
    editor("picture").close();
    EXPECT_TRUE(find(awaitWindow("FWel"), "Command2(0)").isEnabled());
    EXPECT_FALSE(awaitWindow("FWel").close());
    EXPECT_FALSE(trayIcon());
}

TEST_F(Shell, ACloseAskedForWhileAnEditorIsBusyWaitsForItAndAsksEachEditorOnce)
{
    suite.StartIconMode();
    suite.StartPictureMode();
    const QPointer<PlainEditor> icon = &editor("icon");
    const QPointer<PlainEditor> picture = &editor("picture");
    icon->mayClose = false;
    picture->whileBusy([&] {
        EXPECT_FALSE(window.close());
        EXPECT_FALSE(picture->close());
        EXPECT_EQ(icon->asked + picture->asked, 0);
    });
    ASSERT_TRUE(eventually([&] { return icon->asked == 1; }));
    // The icon editor would not close, so the shell stays, and nothing asks again.
    QCoreApplication::processEvents();
    EXPECT_EQ(icon->asked, 1);
    EXPECT_TRUE(window.isVisible() && picture);

    icon->mayClose = true;
    picture->whileBusy([&] { window.close(); });
    EXPECT_TRUE(eventually([&] { return !window.isVisible() && !icon && !picture; }));
}

TEST_F(Shell, MissingOutsideProgramsAreReportedAndChangeNothing)
{
    QWidget& screen = welcome();
    User user;
    user.answers().answers();
    click(screen, "Command2(3)");
    click(screen, "Command2(4)");
    EXPECT_THAT(user.messages(),
                ElementsAre(Message{"Error", "Cannot find the Painter Application!", QMessageBox::Critical},
                            Message{"Error", "Cannot Find Plugins Application", QMessageBox::Warning}));
    EXPECT_TRUE(shownWindow("FWel") && !window.isMinimized());
}

TEST_F(Shell, EachToolGetsItsSwitchAndOnlyTheScreenGrabberMinimises)
{
    const QString tool = programFile("plugin.exe");
    writeStandIn(tool);
    for (const char* item : {"mQK", "mQG", "mQZ", "mQL"})
        choose(window, item);
    EXPECT_FALSE(window.isMinimized());
    choose(window, "mQR");
    EXPECT_TRUE(window.isMinimized());

    ASSERT_TRUE(eventually([&] { return startsOf(tool).size() == 5; }));
    const QString folder = programFolder();
    EXPECT_THAT(startsOf(tool),
                UnorderedElementsAre(folder + "|qk", folder + "|qm", folder + "|qz", folder, folder + "|qr"));
}

TEST_F(Shell, SwitchingToChineseRecaptionsTheMenusAtOnce)
{
    User user;
    choose(window, "mnuSelLang(0)");
    EXPECT_TRUE(find<QAction>(window, "mnuSelLang(0)").isChecked());

    user.answers();
    choose(window, "mnuSelLang(1)");
    EXPECT_EQ(platform::preference("Lang"), "SC");
    EXPECT_THAT(menuBar(), ElementsAre("Kelvashi(&S)", "功能(&F)"));
    EXPECT_FALSE(find<QAction>(window, "mnuSelLang(0)").isChecked());
    EXPECT_EQ(suite.session().lgT[shell::Text::done], "Done");
}

TEST_F(Shell, HelpAndSupportOpenTheirAddresses)
{
    User user;
    user.works("Fsup", [](QWidget& box) {
        for (const char* control : {"Image3", "Image2", "Label3", "Command1"})
            click(box, control);
    });
    for (const char* item : {"mHelpD", "mWeb", "mSup"})
        choose(window, item);

    ASSERT_TRUE(eventually([] { return openedAddresses().size() == 5; }));
    EXPECT_TRUE(platform::programFileExists("Help/logo.htm"));
    EXPECT_THAT(openedAddresses(),
                UnorderedElementsAre(programFile("Help/logo.htm"), "http://www.quellmoor.example/",
                                     "mailto:asia@quellmoor.example", "mailto:support@quellmoor.example",
                                     "http://www.quellmoor.example/mail.asp?lang=en"));
}

TEST_F(Shell, TheAboutBoxLeavesOnlyByItsButtonEvenWhileItFadesIn)
{
    User user;
    user.works("about1", [this](QWidget& box) {
        QTest::keyClick(&box, Qt::Key_Escape);
        EXPECT_FALSE(box.close() || window.close());
        click(box, "Command1");
    });
    choose(window, "mAbout2");
    EXPECT_FALSE(shownWindow("about1"));
}

TEST_F(Shell, TheWelcomeScreenPopsUpTheShellsMenusAndKnowsItsKeyword)
{
    QWidget& screen = welcome();
    for (const auto& [button, menu] : {std::pair{"Command2(2)", "mPlug"}, {"B1", "mAbout"}}) {
        click(screen, button);
        awaitWindow(menu).close();
    }

    User user;
    user.works("fPuzzle", [](QWidget& puzzle) {
        EXPECT_THAT(cutOffCaptions(puzzle), IsEmpty());
        puzzle.close();
    });
    QTest::mouseDClick(&find(screen, "Image1"), Qt::LeftButton);
    QTest::keyClicks(screen.focusWidget(), "Pembypemby");
}

// A mode button that the keyboard reached loses its focus look as soon as the mouse moves over it or lets go.
TEST_F(Shell, TheMouseOnAModeButtonParksTheFocus)
{
    QWidget& screen = welcome();
    QApplication::setActiveWindow(&window);
    QWidget& parking = find(screen, "FCS");
    for (const char* name : {"Command2(0)", "Command2(1)", "Command2(3)", "Command2(4)"}) {
        for (const bool release : {false, true}) {
            SCOPED_TRACE(std::string(name) + (release ? " release" : " move"));
            QWidget& button = find(screen, name);
            button.setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(button.hasFocus());
            const QPoint middle = button.rect().center();
            if (release) {
                // Let go beside it, so that nothing starts.
                QTest::mousePress(&button, Qt::LeftButton, {}, middle);
                button.setFocus(Qt::TabFocusReason);
                QTest::mouseRelease(&button, Qt::LeftButton, {}, {-4, -4});
            } else {
                QTest::mouseMove(&button, middle);
            }
            EXPECT_TRUE(parking.hasFocus());
        }
    }
}

TEST(ShellCaptions, FitInBothLanguages)
{
    for (const char* language : {"EN", "SC"}) {
        RunningSuite run(language);
        run.suite.session().UpdateAvailable = true;
        EXPECT_THAT(cutOffCaptions(run.welcome()), IsEmpty());

        User user;
        for (const auto& [item, name] : {std::pair{"mSup", "Fsup"}, {"mAbout2", "about1"}}) {
            user.works(name, [](QWidget& box) {
                EXPECT_THAT(cutOffCaptions(box), IsEmpty());
                click(box, "Command1");
            });
            choose(run.suite.shellWindow(), item);
        }
    }
}

TEST(ShellCaptions, MenuItemsShowTheWordingsGivenForThem)
{
    // Item, English, Chinese; the items without a Chinese wording keep the English one.
    const struct {
        const char* item;
        const char* english;
        const char* chinese;
    } wordings[] = {
        {"mFile", "&Kelvatro", "Kelvashi(&S)"},
        {"ms1", "Start!", "启动"},
        {"mQB", "Brushmere", "Brushmere"},
        {"mQV", "Vistrelle", "Vistrelle"},
        {"mQM", "Glyphora", "Glyphora"},
        {"mQR", "Snapfern", "Snapfern"},
        {"mPlug", "Tool Kit", "Tool Kit"},
        {"mQK", "Tintwick", "Tintwick"},
        {"mQG", "Glyphswap", "Glyphswap"},
        {"mQZ", "Webgrafter", "Webgrafter"},
        {"mQL", "Kitroster", "Kitroster"},
        {"mAM", "Add More...", "Add More..."},
        {"mExit", "E&xit", "退出"},
        {"mAbout", "&Function", "功能(&F)"},
        {"mLangS", "Select Language", "Select Language"},
        {"mnuSelLang(0)", "English", "English"},
        {"mnuSelLang(1)", "Chinese Simplified", "Chinese Simplified"},
        {"mHelpD", "Help Documents...", "帮助文档..."},
        {"mCU", "Check &Updates", "检查更新..."},
        {"mWeb", "Quellmoor &Website", "官方网站"},
        {"mSup", "Service &Information", "服务信息..."},
        {"mAbout2", "&About Kelvatro", "关于 Kelvatro..."},
    };
    for (const char* language : {"EN", "SC"}) {
        RunningSuite run(language);
        const shell::FWhole& window = run.suite.shellWindow();
        for (const auto& row : wordings) {
            const QString wording = QString(language) == "EN" ? row.english : row.chinese;
            EXPECT_EQ(find<QAction>(window, row.item).text(), wording) << row.item << ' ' << language;
        }
    }
}

} // namespace
