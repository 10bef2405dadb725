// What the magnifier remembers, in an INI file named after the program.
#pragma once

namespace picture_editor {

struct MagnifierSettings {
    static constexpr int leastZoom = 25;
    static constexpr int greatestZoom = 1000;

    int zoom = 200; ///< In percent.
    bool grid = false;
};

/// A value that is missing or makes no sense keeps its default.
MagnifierSettings LoadMagnifierSettings();

/// Leaves the rest of the file as it is. A failure is not worth a message: the defaults will do.
void SaveMagnifierSettings(const MagnifierSettings& settings);

} // namespace picture_editor
