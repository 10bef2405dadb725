// The tools that sketch a shape while the mouse drags and draw it on release.
#pragma once

#include "icon_editor/tools/tool.h"

namespace icon_editor {

class ShapeTool : public Tool {
public:
    void press(IconDocument& icon, Touch touch) final;
    void drag(IconDocument& icon, Touch touch) final;
    Sequel release(IconDocument& icon, Touch touch) final;
    Overlay overlay() const final { return {.sketch = sketch_}; }

private:
    virtual Sketch sketch(QPoint start, Touch end) const = 0;
    virtual void draw(IconDocument& icon, QPoint start, Touch end) const = 0;

    QPoint start_;
    std::optional<Sketch> sketch_;
};

class LineTool : public ShapeTool {
    Sketch sketch(QPoint start, Touch end) const override;
    void draw(IconDocument& icon, QPoint start, Touch end) const override;
};

/// Dragged from one corner to the opposite one.
class RectangleTool : public ShapeTool {
public:
    explicit RectangleTool(Filling filling) : filling_(filling) {}

private:
    Sketch sketch(QPoint start, Touch end) const override;
    void draw(IconDocument& icon, QPoint start, Touch end) const override;

    Filling filling_;
};

/// Centred on the press, and as wide and high as the drag.
class EllipseTool : public ShapeTool {
public:
    explicit EllipseTool(Filling filling) : filling_(filling) {}

private:
    Sketch sketch(QPoint start, Touch end) const override;
    void draw(IconDocument& icon, QPoint start, Touch end) const override;

    Filling filling_;
};

} // namespace icon_editor
