// The registry: named values under keys, kept in one file of the user's Quellmoor folder.
// Keys and value names match whatever their case. An empty value name is the key's default value.
// Every write returns whether it worked; a failed one leaves the registry as it was.
#pragma once

#include <QString>

namespace platform {

enum class RootKey { ClassesRoot, CurrentUser };

/// The current user's key that holds the suite's preferences.
inline constexpr char SettingsKey[] = R"(Software\Quellmoor\Tovrane)";

/// The current user's key and value through which the address tool hands over the server's address.
inline constexpr char ServerKey[] = R"(Software\Microsoft)";
inline constexpr char ServerIP[] = "ServerIP";

/// The text up to its first zero; empty when the value is missing or not a string.
QString GetRegString(RootKey root, const QString& subKey, const QString& name);
bool SaveRegString(RootKey root, const QString& subKey, const QString& name, const QString& data);

/// 0 when the value is missing or not a 32-bit number.
quint32 GetRegDword(RootKey root, const QString& subKey, const QString& name);
bool SaveRegDword(RootKey root, const QString& subKey, const QString& name, quint32 data);

bool DeleteRegValue(RootKey root, const QString& subKey, const QString& name);

/// Creates the key and its missing parents.
bool CreateRegKey(RootKey root, const QString& subKey);

/// Deletes the key and its values. A key that has sub-keys stays.
bool DeleteRegKey(RootKey root, const QString& subKey);

/// Removes what registry writes that were killed left beside the registry's file.
void removeStaleRegistryLocks();

} // namespace platform
