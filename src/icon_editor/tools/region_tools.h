// Selecting a region of the icon, and moving a pasted piece to its place.
#pragma once

#include "icon_editor/tools/tool.h"

namespace icon_editor {

/// A rubber band over whole cells, which becomes the selection. It makes one selection and then rests.
class RegionTool : public Tool {
public:
    explicit RegionTool(Prompts& prompts) : prompts_(prompts) {}

    void press(IconDocument& icon, Touch touch) override;
    void drag(IconDocument& icon, Touch touch) override;
    Sequel release(IconDocument& icon, Touch touch) override;
    Overlay overlay() const override;

private:
    Prompts& prompts_;
    QPoint anchor_;
    QRect cells_;
    bool selected_ = false;
};

/// A piece that starts at the top left. A press anywhere grabs it, and the release merges it into the icon.
/// Without a picture nothing shows, and the release merges nothing.
class PieceTool : public Tool {
public:
    explicit PieceTool(QImage piece) : piece_(std::move(piece)) {}

    void press(IconDocument& icon, Touch touch) override;
    void drag(IconDocument& icon, Touch touch) override;
    Sequel release(IconDocument& icon, Touch touch) override;
    Overlay overlay() const override;

private:
    QPoint corner() const;

    QImage piece_;
    QPoint grip_;
    QPoint mouseCell_;
    /// How far it has been dragged, in view pixels; nothing before the first step.
    std::optional<QPoint> shift_;
    int steps_ = 0;
};

} // namespace icon_editor
