// The window that plays an existing ANI file.
#pragma once

#include "icon_editor/files/cursor_window.h"

namespace shell {
struct Session;
}

namespace icon_editor {

class ViewAni : public CursorWindow {
    Q_OBJECT

public:
    ViewAni(const shell::Session& session, QWidget* parent);
};

} // namespace icon_editor
