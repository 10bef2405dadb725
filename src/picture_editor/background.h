// The picture behind the editor's controls, as the preferences and the theme choose it.
#pragma once

#include <QPixmap>

namespace shell {
struct Session;
}

namespace picture_editor {

struct Background {
    /// Null for the plain back colour, as when the file cannot be read.
    QPixmap picture = {};
    /// The sidebar's Gold frames come with the Gold theme's own background only.
    bool goldFrames = false;
};

/// The user's own picture is decoded beside the interface thread, which goes on handling events meanwhile.
Background chosenBackground(const shell::Session& session);

} // namespace picture_editor
