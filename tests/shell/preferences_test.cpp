// What the preferences dialog shows and writes.

#include "platform/association.h"
#include "platform/folders.h"
#include "shell/running_suite.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <gmock/gmock.h>

namespace {

using namespace support;
using platform::preference;
using testing::ElementsAre;
using testing::IsEmpty;

void showTab(QWidget& dialog, int tab)
{
    find<QTabWidget>(dialog, "TabStrip1").setCurrentIndex(tab);
    EXPECT_THAT(cutOffCaptions(dialog), IsEmpty());
}

QStringList ticked(const QWidget& dialog)
{
    QStringList names;
    for (const auto* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->isChecked())
            names << button->objectName();
    }
    names.sort();
    return names;
}

/// Whether the two background options, the path box and Browse are enabled.
QList<bool> backgroundChoice(const QWidget& dialog)
{
    QList<bool> enabled;
    for (const char* name : {"Option1(0)", "Option1(1)", "Text1", "Command2"})
        enabled << find(dialog, name).isEnabled();
    return enabled;
}

TEST(Preferences, ThePathGoesWithCustomWhateverTheStoredBackground)
{
    const QList<bool> all{true, true, true, true};
    const QList<bool> optionsOnly{true, true, false, false};
    const std::pair<const char*, QList<bool>> shown[] = {
        {"", optionsOnly}, {"0", {false, false, false, false}}, {"1", all}, {"2", all}};
    for (const auto& [stored, enabled] : shown) {
        platform::savePreference("QVbg", stored);
        RunningSuite run;
        User user;
        user.works("FSetting", [&](QWidget& dialog) {
            showTab(dialog, 2);
            EXPECT_EQ(backgroundChoice(dialog), enabled) << stored;
            if (enabled.front()) {
                click(dialog, "Option1(1)");
                EXPECT_EQ(backgroundChoice(dialog), all) << stored;
                click(dialog, "Option1(0)");
                EXPECT_EQ(backgroundChoice(dialog), optionsOnly) << stored;
            }
            click(dialog, "Command1(1)");
        });
        click(run.welcome(), "I1");
    }
}

TEST(Preferences, OkWritesEverySettingAndCancelNone)
{
    writeStandIn(platform::programFile("Kelvatro"));
    const QString picture = writeFile(homePath("背景.bmp"), "");
    RunningSuite run;
    User user;
    user.works("FSetting", [&](QWidget& dialog) {
        EXPECT_THAT(ticked(dialog), ElementsAre("Check2", "Check3", "Check4", "Option1(0)", "Option2(1)"));
        click(dialog, "Check2");
        find<QComboBox>(dialog, "Combo1").setCurrentIndex(1);
        find<QComboBox>(dialog, "Combo2").setCurrentIndex(1);
        for (const int tab : {0, 1, 2})
            showTab(dialog, tab);
        for (const char* control : {"Check5", "Check4", "Option1(1)", "Command2"})
            click(dialog, control);
        showTab(dialog, 3);
        click(dialog, "Option2(0)");
        click(dialog, "Command1(0)");
    });
    user.choosesFile(picture);
    click(run.welcome(), "I1");

    user.works("FSetting", [&](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "参数设置");
        EXPECT_THAT(ticked(dialog), ElementsAre("Check3", "Check5", "Option1(1)", "Option2(0)"));
        EXPECT_EQ(find<QLineEdit>(dialog, "Text1").text(), picture);
        for (const int tab : {0, 1, 3, 2})
            showTab(dialog, tab);
        click(dialog, "Check3");
        click(dialog, "Command1(1)");
        click(dialog, "Command1(0)"); // Too late: it is already fading out.
    });
    click(run.welcome(), "I1");

    const std::pair<const char*, QString> written[] = {
        {"TrayIcon", "1"}, {"Lang", "SC"},       {"Theme", "Gold"},   {"Way", "1"},
        {"QVbg", "1"},     {"QVbgadd", picture}, {"DesignModel", "1"}};
    for (const auto& [name, value] : written)
        EXPECT_EQ(preference(name), value) << name;
    EXPECT_TRUE(platform::icoFilesAreAssociated());
}

TEST(Preferences, AnOwnBackgroundNeedsAPicture)
{
    platform::savePreference("QVbg", "0");
    RunningSuite run;
    User user;
    user.works("FSetting", [](QWidget& dialog) {
        showTab(dialog, 2);
        EXPECT_FALSE(find(dialog, "Option1(1)").isEnabled());
        click(dialog, "Check3");
        click(dialog, "Option1(1)");
        showTab(dialog, 0);
        click(dialog, "Check2");
        click(dialog, "Command1(0)");

        EXPECT_TRUE(find(dialog, "Command2").isVisible());
        EXPECT_EQ(preference("TrayIcon"), "1");
        EXPECT_EQ(preference("QVbg"), "0");
        click(dialog, "Option1(0)");
        click(dialog, "Command1(0)");
    });
    user.answers();
    click(run.welcome(), "I1");

    EXPECT_THAT(user.messages(),
                ElementsAre(Message{"Error", "Select the Background picture please.", QMessageBox::Warning}));
    EXPECT_EQ(preference("QVbg"), "");
}

} // namespace
