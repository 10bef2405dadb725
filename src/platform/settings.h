// Short ways into the registry: the suite's preferences, and the per-user settings store.
#pragma once

#include <QString>

namespace platform {

/// A string value under SettingsKey, such as "Lang" or "Way"; empty when it is missing.
QString preference(const QString& name);
bool savePreference(const QString& name, const QString& value);

/// A preference that is on while it holds "1". Switching it off deletes the value.
bool preferenceFlag(const QString& name);
bool savePreferenceFlag(const QString& name, bool on);

/// The INI file of the program's own name: beside the program where it may write there, else in the user's
/// folder.
QString programIniFile();

/// Removes what settings writes that were killed left beside the registry and the program's INI file.
void removeStaleSettingsLocks();

/// One section of the per-user settings store, where a window remembers things for its next opening.
class SettingsSection {
public:
    SettingsSection(const QString& application, const QString& section);

    /// Empty when the key is missing.
    QString value(const QString& key) const;
    bool save(const QString& key, const QString& value) const;

private:
    QString subKey_;
};

} // namespace platform
