// The registry, the settings store and INI files.

#include "platform/folders.h"
#include "platform/ini_file.h"
#include "platform/registry.h"
#include "platform/settings.h"
#include "support/sandbox.h"

#include <QDateTime>
#include <QDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace platform;
using namespace support;

constexpr RootKey user = RootKey::CurrentUser;

TEST(Registry, MatchesNamesInAnyCaseAndKeepsAnyText)
{
    for (const QString text : {"", "1", "/home/图片 \"a\"\\b %1\n", " padded "}) {
        ASSERT_TRUE(SaveRegString(user, R"(Software\A\B)", "Qvbg", text));
        EXPECT_EQ(GetRegString(user, R"(SOFTWARE\a\b)", "QVbg"), text);
    }
    EXPECT_EQ(GetRegString(RootKey::ClassesRoot, R"(Software\A\B)", "Qvbg"), "");

    EXPECT_TRUE(DeleteRegValue(user, R"(software\A\B)", "QVBG"));
    EXPECT_EQ(GetRegString(user, R"(Software\A\B)", "Qvbg"), "");
    EXPECT_TRUE(DeleteRegValue(user, "No such key", "x"));
}

TEST(Registry, AValueReadsOnlyAsItsOwnType)
{
    SaveRegDword(user, "K", "number", 0xFFFF'FFFE);
    SaveRegString(user, "K", {}, QString("12") + QChar::Null + "34");

    EXPECT_EQ(GetRegDword(user, "K", "number"), 0xFFFF'FFFE);
    EXPECT_EQ(GetRegString(user, "K", "number"), "");
    EXPECT_EQ(GetRegString(user, "K", {}), "12");
    EXPECT_EQ(GetRegDword(user, "K", {}), 0U);
}

TEST(Registry, DeletesAKeyOnlyWhenItHasNoSubKeys)
{
    SaveRegString(user, "Parent", "v", "kept");
    ASSERT_TRUE(CreateRegKey(user, R"(Parent\Child\Grandchild)"));

    EXPECT_TRUE(DeleteRegKey(user, R"(parent\child\grandchild)"));
    EXPECT_FALSE(DeleteRegKey(user, "Parent"));
    EXPECT_EQ(GetRegString(user, "Parent", "v"), "kept");

    EXPECT_TRUE(DeleteRegKey(user, R"(Parent\Child)") && DeleteRegKey(user, "Parent"));
    EXPECT_EQ(GetRegString(user, "Parent", "v"), "");
}

TEST(Registry, ADamagedFileGivesDefaultsAndCanBeWrittenAgain)
{
    for (const QByteArray damage :
         {"", "{\"HKEY", "[1, 2]", "\xff\xfe\x01", R"({"HKEY_CURRENT_USER\\Software": 7})"}) {
        writeFile(userFile("registry.json"), damage);
        EXPECT_EQ(preference("Lang"), "");
        EXPECT_TRUE(savePreference("Lang", "SC"));
        EXPECT_EQ(preference("Lang"), "SC");
    }
}

TEST(Registry, KeepsAnUnreadableFileOnceBeforeStartingAfresh)
{
    const QString registry = userFile("registry.json");
    const QByteArray cutOff =
        R"({"HKEY_CURRENT_USER\\Software\\Quellmoor\\Tovrane": {"Theme": "Gold", "Lang": "SC")";
    const auto keptCopies = [] {
        return QDir(userFile({})).entryList({"registry.json.unreadable*"}, QDir::Files, QDir::Name);
    };

    writeFile(registry, cutOff);
    EXPECT_EQ(preference("Theme"), "");
    EXPECT_TRUE(DeleteRegValue(user, SettingsKey, "Theme"));
    EXPECT_EQ(readFile(registry), cutOff);
    EXPECT_TRUE(keptCopies().isEmpty());

    EXPECT_TRUE(savePreference("Lang", "EN"));
    EXPECT_TRUE(SettingsSection("Icotrellis", "ComDiaSettings").save("cdOpenDirSetting", "/home/"));
    EXPECT_EQ(preference("Lang"), "EN");
    EXPECT_EQ(readFile(userFile("registry.json.unreadable")), cutOff);

    // The same file again, as when the fresh one could not be written, and then another one.
    const QByteArray array = "[1, 2]";
    for (const QByteArray& damage : {cutOff, cutOff, array, array}) {
        writeFile(registry, damage);
        EXPECT_TRUE(savePreference("Lang", "EN"));
    }
    EXPECT_EQ(keptCopies(), QStringList({"registry.json.unreadable", "registry.json.unreadable-2"}));
    EXPECT_EQ(readFile(userFile("registry.json.unreadable")), cutOff);
    EXPECT_EQ(readFile(userFile("registry.json.unreadable-2")), array);
}

TEST(Registry, TellsOfAWriteThatFailed)
{
    QDir().mkpath(userFile("registry.json"));
    EXPECT_FALSE(savePreference("Lang", "SC"));
    EXPECT_EQ(preference("Lang"), "");
}

TEST(Registry, TwoProcessesLoseNoneOfEachOthersValues)
{
    constexpr int count = 25;
    const pid_t child = fork();
    const SettingsSection section("Test", child == 0 ? "child" : "parent");
    for (int i = 0; i < count; ++i)
        section.save(QString::number(i), "here");
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);

    for (const char* writer : {"child", "parent"}) {
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(SettingsSection("Test", writer).value(QString::number(i)), "here") << writer << i;
    }
}

TEST(Registry, TakesOverALockWhoseWriterIsGoneAndNoOtherOne)
{
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);

    const struct {
        const char* left;
        QByteArray contents;
        int ageInSeconds;
        bool heldByAWriter;
        bool takenOver;
    } locks[] = {
        {"empty, by a writer killed before it named itself", "", 5, false, true},
        {"naming a process that has ended", QByteArray::number(gone) + "\nlumquist\n\n", 0, false, true},
        {"empty, by a writer that is still at work", "", 5, true, false},
    };
    for (const auto& [left, contents, age, held, takenOver] : locks) {
        SCOPED_TRACE(left);
        const QString lockPath = userFile("registry.json.lock");
        QFile lock(lockPath);
        ASSERT_TRUE(lock.open(QIODevice::ReadWrite | QIODevice::Truncate));
        lock.write(contents);
        lock.flush();
        lock.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime);
        // A lock is held through its own opening, so a writer's lock is another one than this test's.
        const int writer = held ? ::open(QFile::encodeName(lockPath).constData(), O_RDONLY) : -1;
        if (held) {
            ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);
        }

        EXPECT_EQ(savePreference(left, "kept"), takenOver);
        EXPECT_EQ(preference(left), takenOver ? "kept" : "");
        EXPECT_EQ(QFileInfo::exists(lockPath), !takenOver);
        if (held)
            ::close(writer);
        lock.remove();
    }
}

TEST(IniFile, ChangesOneLineAndKeepsTheRest)
{
    const QString path =
        writeFile(homePath("a.ini"), "; note\n[settings]\r\nZOOM = 300\r\n\n[Other]\nZoom=1\nGrid=\xff");
    const IniFile ini(path);
    EXPECT_EQ(ini.value("Settings", "Zoom"), "300");
    EXPECT_EQ(ini.value("Settings", "Grid"), "");

    EXPECT_TRUE(ini.save("Settings", "Zoom", "400") && ini.save("Settings", "Grid", "a=b") &&
                ini.save("New", "k", "v") && ini.remove("Other", "zoom"));
    EXPECT_EQ(readFile(path), "; note\n[settings]\r\nZoom=400\nGrid=a=b\n\n[Other]\nGrid=\xff\n[New]\nk=v\n");
    EXPECT_EQ(ini.value("Settings", "Grid"), "a=b");
}

} // namespace
