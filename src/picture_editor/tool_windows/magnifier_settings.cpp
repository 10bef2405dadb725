#include "picture_editor/tool_windows/magnifier_settings.h"

#include "platform/ini_file.h"
#include "platform/settings.h"

namespace picture_editor {
namespace {

constexpr char section[] = "Settings";
constexpr char zoomKey[] = "Zoom";
constexpr char gridKey[] = "Grid";

platform::IniFile DefaultIniFile()
{
    return platform::IniFile(platform::programIniFile());
}

} // namespace

MagnifierSettings LoadMagnifierSettings()
{
    const platform::IniFile file = DefaultIniFile();
    MagnifierSettings settings;
    const int zoom = file.value(section, zoomKey).toInt();
    if (zoom >= MagnifierSettings::leastZoom && zoom <= MagnifierSettings::greatestZoom)
        settings.zoom = zoom;
    settings.grid = file.value(section, gridKey).toLower() == "true";
    return settings;
}

void SaveMagnifierSettings(const MagnifierSettings& settings)
{
    const platform::IniFile file = DefaultIniFile();
    file.save(section, zoomKey, QString::number(settings.zoom));
    file.save(section, gridKey, settings.grid ? "True" : "False");
}

} // namespace picture_editor
