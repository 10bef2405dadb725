// The registry, the settings store and INI files.

#include "platform/folders.h"
#include "platform/ini_file.h"
#include "platform/registry.h"
#include "platform/settings.h"
#include "support/sandbox.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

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
    const struct {
        QByteArray damage;
        bool keptBeside; ///< The write drops what the file holds, so a copy of it is kept.
    } cases[] = {
        {"", false},
        {"{\"HKEY", true},
        {"[1, 2]", true},
        {"\xff\xfe\x01", true},
        {R"({"HKEY_CURRENT_USER\\Software": 7})", true},
        {R"({"HKEY_CURRENT_USER\\Software\\Quellmoor\\Tovrane": "EN"})", true},
        {R"({"HKEY_CURRENT_USER\\Software\\Quellmoor\\Tovrane": [1, 2]})", true},
        {R"({"HKEY_CURRENT_USER\\Software\\Quellmoor": 5})", true},
        // What the write leaves alone stays in the file.
        {R"({"HKEY_CURRENT_USER\\Elsewhere": "EN"})", false},
    };
    const QString copy = userFile("registry.json.unreadable");
    for (const auto& [damage, keptBeside] : cases) {
        SCOPED_TRACE(damage.toStdString());
        QFile::remove(copy);
        writeFile(userFile("registry.json"), damage);
        EXPECT_EQ(preference("Lang"), "");
        EXPECT_TRUE(savePreference("Lang", "SC"));
        EXPECT_EQ(preference("Lang"), "SC");
        EXPECT_EQ(QFileInfo::exists(copy) ? readFile(copy).toStdString() : "no copy",
                  keptBeside ? damage.toStdString() : "no copy");
    }
    EXPECT_EQ(QJsonDocument::fromJson(readFile(userFile("registry.json")))
                  .object()
                  .value(R"(HKEY_CURRENT_USER\Elsewhere)"),
              "EN");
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
    // What a writer killed in its write leaves in its lock.
    const QString killedWriters = userFile("killed.lock");
    const pid_t gone = fork();
    if (gone == 0) {
        QLockFile lock(killedWriters);
        _exit(lock.tryLock(0) ? 0 : 1);
    }
    waitpid(gone, nullptr, 0);
    const QByteArray ended = readFile(killedWriters);
    ASSERT_TRUE(ended.startsWith(QByteArray::number(gone) + '\n'));
    QFile::remove(killedWriters);
    const QByteArray alive = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                             QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + "\n\n";
    const QString registryLock = userFile("registry.json.lock");
    const QString iniLock = programIniFile() + ".lock";

    enum class Next { write, start };
    const struct {
        const char* left;
        Next next;
        QStringList files; ///< The first is the one that a writer may hold.
        QByteArray contents;
        int ageInSeconds;
        bool heldByAWriter;
        bool takenOver;
    } locks[] = {
        {"empty, by a writer killed before it named itself", Next::write, {registryLock}, "", 5, false, true},
        {"naming a process that has ended", Next::write, {registryLock}, ended, 0, false, true},
        {"empty, by a writer that is still at work", Next::write, {registryLock}, "", 5, true, false},
        // Nothing need be written for the next start to clear them away.
        {"empty, by a killed writer of the INI file", Next::start, {iniLock}, "", 5, false, true},
        {"naming a process that has ended, with guards of its removal",
         Next::start,
         {registryLock, registryLock + ".rmlock", iniLock + ".rmlock.rmlock"},
         ended,
         0,
         false,
         true},
        {"naming a process that is alive, long ago", Next::start, {registryLock}, alive, 3600, false, false},
        {"empty, by a writer of the INI file still at work", Next::start, {iniLock}, "", 5, true, false},
        {"no lock, only named like one", Next::start, {registryLock + ".old"}, ended, 0, false, false},
    };
    for (const auto& [left, next, files, contents, age, held, takenOver] : locks) {
        SCOPED_TRACE(left);
        for (const QString& lockPath : files) {
            QFile lock(lockPath);
            ASSERT_TRUE(lock.open(QIODevice::ReadWrite | QIODevice::Truncate));
            lock.write(contents);
            lock.flush();
            lock.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime);
        }
        // A lock is held through its own opening, so a writer's lock is another one than this test's.
        const int writer = held ? ::open(QFile::encodeName(files.front()).constData(), O_RDONLY) : -1;
        if (held) {
            ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);
        }

        if (next == Next::write) {
            EXPECT_EQ(savePreference(left, "kept"), takenOver);
            EXPECT_EQ(preference(left), takenOver ? "kept" : "");
        } else {
            removeStaleSettingsLocks();
        }
        for (const QString& lockPath : files)
            EXPECT_EQ(QFileInfo::exists(lockPath), !takenOver) << qPrintable(QFileInfo(lockPath).fileName());
        if (held)
            ::close(writer);
        for (const QString& lockPath : files)
            QFile::remove(lockPath);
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
