// The Magnifier window: the view of the screen, with its zoom and grid controls.
#pragma once

#include "picture_editor/tool_windows/tool_window.h"

class QAbstractButton;
class QScrollBar;

namespace picture_editor {

/// Reads its settings when it is made and writes them when it goes.
class ToolZoom : public ToolWindow {
public:
    ToolZoom(const Captions& captions, QWidget* editor);
    ~ToolZoom() override;

private:
    QAbstractButton* chkGrid;
    QScrollBar* hsbZoom;
};

} // namespace picture_editor
