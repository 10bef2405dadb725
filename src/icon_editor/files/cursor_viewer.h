// The window that plays an existing ANI file.
#pragma once

#include "controls/top_level_windows.h"
#include "icon_editor/files/animated_pointer.h"

namespace shell {
struct Session;
}

namespace icon_editor {

class ViewAni : public controls::FixedDialog {
    Q_OBJECT

public:
    ViewAni(const shell::Session& session, QWidget* parent);

private:
    AnimatedPointer pointer_{*this};
};

} // namespace icon_editor
