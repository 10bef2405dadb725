// INI files: "[section]" lines, each followed by "key=value" lines.
#pragma once

#include <QString>

namespace platform {

/// Sections and keys match whatever their case. A write changes one line and keeps all the others.
class IniFile {
public:
    explicit IniFile(QString path);

    /// Empty when the file, the section or the key is missing.
    QString value(const QString& section, const QString& key) const;

    bool save(const QString& section, const QString& key, const QString& value) const;
    bool remove(const QString& section, const QString& key) const;

private:
    QString path_;
};

} // namespace platform
