// What the windows that make and view animated cursors have in common.
#pragma once

#include "controls/top_level_windows.h"
#include "icon_editor/files/animated_pointer.h"

namespace icon_editor {

/// A window that is not modal, and in which an ANI file can be tried out as the mouse pointer.
class CursorWindow : public controls::ModelessFixedDialog {
public:
    using ModelessFixedDialog::ModelessFixedDialog;

protected:
    void startTest(const QString& path) { pointer_.play(path); }

    bool event(QEvent* event) override;

private:
    AnimatedPointer pointer_{*this};
};

} // namespace icon_editor
