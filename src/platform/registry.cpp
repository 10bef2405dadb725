#include "platform/registry.h"

#include "platform/files.h"
#include "platform/folders.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

// The file is one JSON object that maps each key's full path to an object of its values.

namespace platform {
namespace {

QString registryFile()
{
    return userFile("registry.json");
}

QString rootName(RootKey root)
{
    return root == RootKey::CurrentUser ? "HKEY_CURRENT_USER" : "HKEY_CLASSES_ROOT";
}

QString fullPath(RootKey root, const QString& subKey)
{
    return rootName(root) + '\\' + subKey;
}

/// The spelling under which the object holds the name, or the name itself when it is new.
QString asStored(const QJsonObject& object, const QString& name)
{
    for (const QString& stored : object.keys()) {
        if (stored.compare(name, Qt::CaseInsensitive) == 0)
            return stored;
    }
    return name;
}

QJsonValue lookUp(const QJsonObject& object, const QString& name)
{
    return object.value(asStored(object, name));
}

QJsonValue readValue(RootKey root, const QString& subKey, const QString& name)
{
    const QJsonObject keys = QJsonDocument::fromJson(readSettingsFile(registryFile())).object();
    return lookUp(lookUp(keys, fullPath(root, subKey)).toObject(), name);
}

/// A file that reads as an empty registry but is not one: cut off, or written by another tool.
bool isUnreadable(const QByteArray& contents)
{
    return !contents.trimmed().isEmpty() && !QJsonDocument::fromJson(contents).isObject();
}

/// Whether the edit changed or removed an entry that is not a key, as another tool might have written.
bool dropsStrangeEntries(const QJsonObject& before, const QJsonObject& after)
{
    return std::ranges::any_of(before.keys(), [&](const QString& path) {
        const QJsonValue entry = before.value(path);
        return !entry.isObject() && after.value(path) != entry;
    });
}

bool editKeys(const std::function<void(QJsonObject&)>& edit)
{
    bool kept = true;
    const bool written = bool(editSharedFile(registryFile(), [&](const QByteArray& contents) {
        const QJsonObject before = QJsonDocument::fromJson(contents).object();
        QJsonObject keys = before;
        edit(keys);
        if (keys == before)
            return contents;
        // The settings that such a file still holds would otherwise be gone with the first write.
        if (isUnreadable(contents) || dropsStrangeEntries(before, keys)) {
            kept = bool(keepUnreadable(registryFile(), contents));
            if (!kept)
                return contents;
        }
        return QJsonDocument(keys).toJson();
    }));
    return written && kept;
}

void createKey(QJsonObject& keys, RootKey root, const QString& subKey)
{
    QString path = rootName(root);
    for (const QString& step : subKey.split('\\')) {
        path = asStored(keys, path + '\\' + step);
        keys.insert(path, keys.value(path).toObject());
    }
}

/// An undefined value removes the name.
void setValue(QJsonObject& keys, const QString& path, const QString& name, const QJsonValue& value)
{
    const QString key = asStored(keys, path);
    if (!keys.contains(key))
        return;
    QJsonObject values = keys.value(key).toObject();
    values.insert(asStored(values, name), value);
    keys.insert(key, values);
}

bool writeValue(RootKey root, const QString& subKey, const QString& name, const QJsonValue& value)
{
    return editKeys([&](QJsonObject& keys) {
        createKey(keys, root, subKey);
        setValue(keys, fullPath(root, subKey), name, value);
    });
}

} // namespace

QString GetRegString(RootKey root, const QString& subKey, const QString& name)
{
    return readValue(root, subKey, name).toString().section(QChar::Null, 0, 0);
}

bool SaveRegString(RootKey root, const QString& subKey, const QString& name, const QString& data)
{
    return writeValue(root, subKey, name, data);
}

quint32 GetRegDword(RootKey root, const QString& subKey, const QString& name)
{
    return static_cast<quint32>(readValue(root, subKey, name).toInteger());
}

bool SaveRegDword(RootKey root, const QString& subKey, const QString& name, quint32 data)
{
    return writeValue(root, subKey, name, qint64{data});
}

bool DeleteRegValue(RootKey root, const QString& subKey, const QString& name)
{
    return editKeys(
        [&](QJsonObject& keys) { setValue(keys, fullPath(root, subKey), name, QJsonValue::Undefined); });
}

bool CreateRegKey(RootKey root, const QString& subKey)
{
    return editKeys([&](QJsonObject& keys) { createKey(keys, root, subKey); });
}

bool DeleteRegKey(RootKey root, const QString& subKey)
{
    const QString path = fullPath(root, subKey);
    bool hasSubKeys = false;
    const bool written = editKeys([&](QJsonObject& keys) {
        hasSubKeys = std::ranges::any_of(keys.keys(), [&](const QString& key) {
            return key.startsWith(path + '\\', Qt::CaseInsensitive);
        });
        if (!hasSubKeys)
            keys.remove(asStored(keys, path));
    });
    return written && !hasSubKeys;
}

void removeStaleRegistryLocks()
{
    removeStaleLocks(registryFile());
}

} // namespace platform
