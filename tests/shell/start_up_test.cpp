// From Main() through the splash to the mode that the command line names.

#include "platform/folders.h"
#include "platform/registry.h"
#include "shell/editor_services.h"
#include "shell/running_suite.h"

#include <QFile>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace {

using namespace support;
using shell::Text;
using testing::ElementsAre;
using testing::IsEmpty;

const Message noLogo{"Error", "Cannot find the Logo File!", QMessageBox::Critical};

TEST(StartUp, AnUnknownLanguageIsAskedForAndLeadsToTheWelcomeScreen)
{
    RunningSuite run("en");
    run.suite.Main();
    QWidget& choice = awaitWindow("FLang1");
    EXPECT_THAT(cutOffCaptions(choice), IsEmpty());
    EXPECT_EQ(platform::GetRegString(platform::RootKey::CurrentUser, R"(Software\Microsoft)", "ServerIP"),
              "127.0.0.1");

    click(choice, "Command3");
    EXPECT_EQ(platform::preference("Lang"), "SC");
    EXPECT_TRUE(shownWindow("FKvLogo"));
    EXPECT_EQ(awaitWindow("FWel").window()->windowTitle(), "Lumquist Miravel");
    EXPECT_TRUE(eventually([] { return !shownWindow("FKvLogo"); }));
    EXPECT_FALSE(run.finished);
}

TEST(StartUp, TheArgumentChoosesTheModeEvenWithASplashPictureMissing)
{
    QFile::remove(platform::programFile("KelvatroE.dll"));
    const std::pair<const char*, const char*> modes[] = {
        {"", "FWel"}, {"qv", "picture"}, {"qm", "icon"}, {"QV", "icon"}, {"/open a.ico", "icon"}};

    for (const auto& [argument, window] : modes) {
        RunningSuite run("EN", argument);
        User user;
        user.answers();
        run.suite.Main();
        EXPECT_THAT(user.messages(), ElementsAre(noLogo));
        for (const QString other : {"FWel", "picture", "icon"})
            EXPECT_EQ(shownWindow(other) != nullptr, other == window) << argument;
    }
}

TEST(Credits, StartTheModeAgainOnlyWhenASplashPictureIsMissing)
{
    RunningSuite run("EN", "qv");
    User user;
    user.works("FKvLogo", [](QWidget& credits) {
        EXPECT_TRUE(find(credits, "Label1").isVisible());
        click(credits, "Command1");
    });
    shell::showCredits(run.suite, nullptr);
    EXPECT_FALSE(shownWindow("FWhole"));

    QFile::remove(platform::programFile("KelvatroC.dll"));
    bool modeStartedFirst = false;
    user.answers().works("FKvLogo", [&](QWidget& credits) {
        modeStartedFirst = shownWindow("picture") && !shownWindow("FWel");
        EXPECT_TRUE(find(credits, "Command1").isVisible());
    });
    shell::showCredits(run.suite, nullptr);
    EXPECT_TRUE(modeStartedFirst);
    EXPECT_THAT(user.messages(), ElementsAre(noLogo));

    // Once more, with the editor already open: it stays the only one, and in front.
    user.answers().works("FKvLogo", [](QWidget&) {});
    shell::showCredits(run.suite, nullptr);
    EXPECT_EQ(run.suite.shellWindow().findChildren<QWidget*>("picture").size(), 1);
    EXPECT_TRUE(shownWindow("picture"));
    EXPECT_FALSE(shownWindow("FWel"));

    QFile::remove(platform::programFile("Kelvatro.dll"));
    user.answers();
    shell::showCredits(run.suite, nullptr);
    EXPECT_THAT(user.messages(), ElementsAre(noLogo, noLogo, noLogo));
}

TEST(TextTable, ChineseKeepsEverySeparatorAccessKeyAndEllipsis)
{
    shell::TextTable english;
    shell::TextTable chinese;
    english.FillLangText(shell::Language::lge);
    chinese.FillLangText(shell::Language::lgc);
    const QRegularExpression accessKey(R"(\(&[A-Z]\)$)");
    // The site item drops its access key, and Browse takes another key and an ellipsis; the two
    // bumped blinds open their dialog with an ellipsis in Chinese only.
    const auto bumpedBlinds = [](int index) {
        return index == int(Text::effectItems) + 2 || index == int(Text::effectItems) + 3;
    };
    for (int index = 0; index <= 500; ++index) {
        const QString& wording = english[Text(index)];
        const QString& chineseWording = chinese[Text(index)];
        if (Text(index) == Text::webSite || Text(index) == Text::guideBrowse)
            continue;
        EXPECT_EQ(wording == "-", chineseWording == "-") << index;
        EXPECT_EQ(wording.contains('&'), accessKey.match(chineseWording).hasMatch()) << index;
        EXPECT_EQ(wording.endsWith("...") || bumpedBlinds(index), chineseWording.endsWith("...")) << index;
    }
}

TEST(TextTable, BothLanguagesFillTheSameEntriesAndRunsEndWhereTheyShould)
{
    shell::TextTable english;
    shell::TextTable chinese;
    english.FillLangText(shell::Language::lge);
    chinese.FillLangText(shell::Language::lgc);
    for (int index = 0; index <= 500; ++index)
        EXPECT_EQ(english[Text(index)].isEmpty(), chinese[Text(index)].isEmpty()) << index;

    const std::pair<int, const char*> lastOfRun[] = {{21, "&Help"},
                                                     {30, "Exit..."},
                                                     {45, "Select All"},
                                                     {62, "Mirror Y reversed"},
                                                     {86, "Greyscale"},
                                                     {132, "Hard Colors"},
                                                     {168, "Wet paper"},
                                                     {200, "Add border"},
                                                     {219, "Gradient circ. border 2"},
                                                     {229, "Mix with pattern"},
                                                     {250, "Tile picture"},
                                                     {280, "Top Bottom 2"},
                                                     {298, "Operation"},
                                                     {304, "The General Filters"},
                                                     {312, "Adjusting image..."},
                                                     {329, "Open a Picture"},
                                                     {341, "Phasing off"},
                                                     {355, "Right align"},
                                                     {361, "Cancel"},
                                                     {375, "&Browse"}};
    for (const auto& [index, text] : lastOfRun)
        EXPECT_EQ(english[Text(index)], text);
}

} // namespace
