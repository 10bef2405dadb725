#include "platform/ini_file.h"

#include "platform/files.h"

#include <QByteArrayList>

#include <optional>

namespace platform {
namespace {

QByteArrayList linesOf(const QByteArray& contents)
{
    QByteArrayList lines = contents.split('\n');
    if (lines.back().isEmpty())
        lines.pop_back();
    return lines;
}

bool sameName(const QString& found, const QString& wanted)
{
    return found.trimmed().compare(wanted, Qt::CaseInsensitive) == 0;
}

struct Place {
    std::optional<qsizetype> lastOfSection;
    std::optional<qsizetype> entry;
};

Place find(const QByteArrayList& lines, const QString& section, const QString& key)
{
    Place place;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size() && !place.entry; ++i) {
        const QString line = QString::fromUtf8(lines[i]).trimmed();
        if (line.startsWith('['))
            inSection = sameName(line.mid(1).section(']', 0, 0), section);
        if (!inSection || line.isEmpty())
            continue;
        place.lastOfSection = i;
        if (line.contains('=') && sameName(line.section('=', 0, 0), key))
            place.entry = i;
    }
    return place;
}

bool editLines(const QString& path, const std::function<void(QByteArrayList&)>& edit)
{
    return bool(editSharedFile(path, [&](const QByteArray& contents) {
        QByteArrayList lines = linesOf(contents);
        edit(lines);
        return lines.isEmpty() ? QByteArray() : lines.join('\n') + '\n';
    }));
}

} // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {}

QString IniFile::value(const QString& section, const QString& key) const
{
    const QByteArrayList lines = linesOf(readSettingsFile(path_));
    const Place place = find(lines, section, key);
    return place.entry ? QString::fromUtf8(lines[*place.entry]).section('=', 1).trimmed() : QString();
}

bool IniFile::save(const QString& section, const QString& key, const QString& value) const
{
    const QByteArray entry = (key + '=' + value).toUtf8();
    return editLines(path_, [&](QByteArrayList& lines) {
        const Place place = find(lines, section, key);
        if (place.entry)
            lines[*place.entry] = entry;
        else if (place.lastOfSection)
            lines.insert(*place.lastOfSection + 1, entry);
        else
            lines << ('[' + section + ']').toUtf8() << entry;
    });
}

bool IniFile::remove(const QString& section, const QString& key) const
{
    return editLines(path_, [&](QByteArrayList& lines) {
        if (const Place place = find(lines, section, key); place.entry)
            lines.removeAt(*place.entry);
    });
}

} // namespace platform
