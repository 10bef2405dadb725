// Taking ICO files over, and giving them back, as the desktop's own tools see it.

#include "platform/association.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "support/widgets.h"

#include <gmock/gmock.h>

namespace {

using namespace platform;
using namespace support;

constexpr char commandKey[] = R"(icofile\Shell\Open\Command)";

class Association : public testing::Test {
protected:
    Association()
    {
        writeStandIn(programFile("Kelvatro"));
        writeFile(homePath(".local/share/applications/viewer.desktop"),
                  "[Desktop Entry]\nType=Application\nExec=true %f\n");
        writeFile(defaults, othersDefaults);
        SaveRegString(RootKey::ClassesRoot, commandKey, {}, "viewer %1");
    }

    static QByteArray iconProgram()
    {
        return runTool("xdg-mime", {"query", "default", "image/vnd.microsoft.icon"}).trimmed();
    }

    const QString defaults = homePath(".config/mimeapps.list");
    const QByteArray othersDefaults =
        "[Default Applications]\nimage/png=viewer.desktop\nimage/vnd.microsoft.icon=viewer.desktop\n";
};

TEST_F(Association, IsTakenOverAndGivenBack)
{
    SaveRegString(RootKey::ClassesRoot, ".ico", "PerceivedType", "image");
    ASSERT_TRUE(IcoFileAssociation() && IcoFileAssociation());

    EXPECT_TRUE(icoFilesAreAssociated());
    EXPECT_EQ(GetRegString(RootKey::ClassesRoot, commandKey, {}), programFolder() + "/Kelvatro.exe /open %1");
    EXPECT_EQ(GetRegString(RootKey::ClassesRoot, ".ico", "PerceivedType"), "");
    EXPECT_EQ(iconProgram(), "kelvatro.desktop");

    ASSERT_TRUE(removeIcoFileAssociation());
    EXPECT_EQ(GetRegString(RootKey::ClassesRoot, commandKey, {}), "viewer %1");
    EXPECT_EQ(readFile(defaults), othersDefaults);
}

TEST_F(Association, AnotherProgramsIsLeftAlone)
{
    EXPECT_TRUE(removeIcoFileAssociation());
    EXPECT_EQ(GetRegString(RootKey::ClassesRoot, commandKey, {}), "viewer %1");
    EXPECT_EQ(readFile(defaults), othersDefaults);
}

TEST_F(Association, TheDesktopEntrySurvivesAnAwkwardSettingsFolder)
{
    qputenv("XDG_CONFIG_HOME", homePath(R"(a "b" $c\d `e` 图)").toUtf8());
    ASSERT_TRUE(IcoFileAssociation());

    const QString icon = writeFile(homePath("my icon.ico"), "");
    runTool("gio", {"launch", homePath(".local/share/applications/kelvatro.desktop"), icon});
    ASSERT_TRUE(eventually([] { return !startsOf(userFile("Kelvatro")).isEmpty(); }));
    EXPECT_TRUE(startsOf(userFile("Kelvatro")).front().endsWith("|/open|" + icon));
}

} // namespace
