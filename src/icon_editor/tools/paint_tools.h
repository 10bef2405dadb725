// The tools that paint where the mouse is: pencil, eraser, flood fill and text.
#pragma once

#include "icon_editor/tools/tool.h"

namespace icon_editor {

/// Paints each cell that the mouse meets. A whole stroke is one undo entry.
class Pencil : public Tool {
public:
    void press(IconDocument& icon, Touch touch) override { drag(icon, touch); }
    void drag(IconDocument& icon, Touch touch) override;
    Sequel release(IconDocument& icon, Touch touch) override;
};

class Eraser : public Pencil {
public:
    void drag(IconDocument& icon, Touch touch) override;
};

class FloodTool : public Tool {
public:
    void press(IconDocument& icon, Touch touch) override;
};

class TextTool : public Tool {
public:
    explicit TextTool(Prompts& prompts) : prompts_(prompts) {}

    void press(IconDocument& icon, Touch touch) override;

private:
    Prompts& prompts_;
};

} // namespace icon_editor
