#include "platform/settings.h"

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/registry.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace platform {

QString preference(const QString& name)
{
    return GetRegString(RootKey::CurrentUser, SettingsKey, name);
}

bool savePreference(const QString& name, const QString& value)
{
    return SaveRegString(RootKey::CurrentUser, SettingsKey, name, value);
}

bool preferenceFlag(const QString& name)
{
    return preference(name) == "1";
}

bool savePreferenceFlag(const QString& name, bool on)
{
    return on ? savePreference(name, "1") : DeleteRegValue(RootKey::CurrentUser, SettingsKey, name);
}

QString programIniFile()
{
    return keptFile(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + ".ini");
}

void removeStaleSettingsLocks()
{
    removeStaleRegistryLocks();
    removeStaleLocks(programIniFile());
}

SettingsSection::SettingsSection(const QString& application, const QString& section)
    : subKey_(QString(R"(Software\Program Settings\%1\%2)").arg(application, section))
{
}

QString SettingsSection::value(const QString& key) const
{
    return GetRegString(RootKey::CurrentUser, subKey_, key);
}

bool SettingsSection::save(const QString& key, const QString& value) const
{
    return SaveRegString(RootKey::CurrentUser, subKey_, key, value);
}

} // namespace platform
